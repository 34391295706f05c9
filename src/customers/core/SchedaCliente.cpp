#include "customers/core/SchedaCliente.h"

namespace SchedaCliente {

QString FileName() { return QStringLiteral("Clienti.pro"); }

const RecordTable& Table()
{
    using R = TSchedaCliente;
    static const RecordTable table(Size, {
        LABRIVO_FIELD(R, Cliente, "txtCliente"),
        LABRIVO_FIELD(R, DataNasc, "txtDataNasc"),
        LABRIVO_FIELD(R, ComuneNasc, "txtComuneNasc"),
        LABRIVO_FIELD(R, ProvNasc, "txtProvNasc"),
        LABRIVO_FIELD(R, Sesso, "txtSesso"),
        LABRIVO_FIELD(R, Recapito, "txtRecapito"),
        LABRIVO_FIELD(R, IndirizzoRes, "txtIndirizzoRes"),
        LABRIVO_FIELD(R, ProvRes, "txtProvRes"),
        LABRIVO_FIELD(R, ComuneRes, "txtComuneRes"),
        LABRIVO_FIELD(R, CapRes, "txtCapRes"),
        LABRIVO_FIELD(R, Pagamento, "txtEstremi"),
        LABRIVO_FIELD(R, TelCasa, "txtTelCasa"),
        LABRIVO_FIELD(R, TelUff, "txtTelUff"),
        LABRIVO_FIELD(R, TelCel, "txtTelCel"),
        LABRIVO_FIELD(R, Fax, "txtFax"),
        LABRIVO_FIELD(R, Email, "txtEmail"),
        LABRIVO_FIELD(R, CodFisc, "txtCodFisc"),
        LABRIVO_FIELD(R, Carta, "txtCarta"),
        LABRIVO_FIELD(R, ScadeCarta, "txtScadeCarta"),
        LABRIVO_FIELD(R, PartitaIva, "txtPartitaIva"),
        LABRIVO_FIELD(R, Iban, "txtIban"),
        LABRIVO_FIELD(R, Documento, "txtDocumento"),
        LABRIVO_FIELD(R, Occupazione, "txtOccupazione"),
        LABRIVO_FIELD(R, StatoCivile, "txtCivile"),
        LABRIVO_FIELD(R, Titoli, "txtTitoli"),
        LABRIVO_FIELD(R, Prodotti, "txtProdotti"),
        LABRIVO_FIELD(R, Zona, "txtZona"),
        LABRIVO_FIELD(R, Questioni, "txtQuestioni"),
        LABRIVO_FIELD(R, Note, "txtNote"),
        LABRIVO_FLAG(R, Ricontatta, "chkRicontatta"),
        LABRIVO_FIELD(R, File01, "lblFile01"),
        LABRIVO_FIELD(R, File02, "lblFile02"),
        LABRIVO_FIELD(R, File03, "lblFile03"),
        LABRIVO_FIELD(R, Desc01, "lblDesc01"),
        LABRIVO_FIELD(R, Desc02, "lblDesc02"),
        LABRIVO_FIELD(R, Desc03, "lblDesc03"),
    });
    return table;
}

const QStringList& Province()
{
    static const QStringList codes = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR "
        "CS CT CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME "
        "MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG "
        "RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
                                         .split(QLatin1Char(' '));
    return codes;
}

QString NomeMancante()
{
    return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
}

} // namespace SchedaCliente
