/*
 * Describes the customer archive: its file name, the field table over the packed TSchedaCliente
 * record, the province list and the message for a card saved without a name. Table pairs each
 * record field with the control that shows it and a caption, with the recall flag and the
 * attachments last. It is built once and read by the search window and the customer lists.
 */
#include "customers/core/SchedaCliente.h"

namespace SchedaCliente {

// Only the bare name; the search window's list setup joins it to the program folder.
QString FileName() { return QStringLiteral("Clienti.pro"); }

const RecordTable& Table()
{
    using R = TSchedaCliente;
    // Fields are listed in the struct's member order, so ProvRes comes before ComuneRes as in the
    // record. Control names do not always mirror field names: Pagamento shows in txtEstremi and
    // StatoCivile in txtCivile.
    static const RecordTable table(Size, {
        LABRIVO_FIELD(R, Cliente, "txtCliente", "Cognome e nome o ragione sociale"),
        LABRIVO_FIELD(R, DataNasc, "txtDataNasc", "Data di nascita"),
        LABRIVO_FIELD(R, ComuneNasc, "txtComuneNasc", "Comune di nascita"),
        LABRIVO_FIELD(R, ProvNasc, "txtProvNasc", "Prov."),
        LABRIVO_FIELD(R, Sesso, "txtSesso", "Sesso"),
        LABRIVO_FIELD(R, Recapito, "txtRecapito", "Recapito preferenziale"),
        LABRIVO_FIELD(R, IndirizzoRes, "txtIndirizzoRes", "Residente in Via / Piazza e numero civico"),
        LABRIVO_FIELD(R, ProvRes, "txtProvRes", "Prov."),
        LABRIVO_FIELD(R, ComuneRes, "txtComuneRes", "Comune di residenza"),
        LABRIVO_FIELD(R, CapRes, "txtCapRes", "CAP"),
        LABRIVO_FIELD(R, Pagamento, "txtEstremi", "Modalità di pagamento"),
        LABRIVO_FIELD(R, TelCasa, "txtTelCasa", "Tel. casa"),
        LABRIVO_FIELD(R, TelUff, "txtTelUff", "Tel. ufficio"),
        LABRIVO_FIELD(R, TelCel, "txtTelCel", "Tel. cellulare"),
        LABRIVO_FIELD(R, Fax, "txtFax", "Fax"),
        LABRIVO_FIELD(R, Email, "txtEmail", "E-mail"),
        LABRIVO_FIELD(R, CodFisc, "txtCodFisc", "Codice fiscale"),
        LABRIVO_FIELD(R, Carta, "txtCarta", "Carta di credito n."),
        LABRIVO_FIELD(R, ScadeCarta, "txtScadeCarta", "Scadenza"),
        LABRIVO_FIELD(R, PartitaIva, "txtPartitaIva", "Partita IVA"),
        LABRIVO_FIELD(R, Iban, "txtIban", "IBAN"),
        LABRIVO_FIELD(R, Documento, "txtDocumento", "Estremi documento"),
        LABRIVO_FIELD(R, Occupazione, "txtOccupazione", "Occupazione"),
        LABRIVO_FIELD(R, StatoCivile, "txtCivile", "Stato civile"),
        LABRIVO_FIELD(R, Titoli, "txtTitoli", "Titoli e qualifiche"),
        LABRIVO_FIELD(R, Prodotti, "txtProdotti", "Prodotti o servizi di interesse"),
        LABRIVO_FIELD(R, Zona, "txtZona", "Zona di appartenenza"),
        LABRIVO_FIELD(R, Questioni, "txtQuestioni", "Questioni in sospeso"),
        LABRIVO_FIELD(R, Note, "txtNote", "Note"),
        LABRIVO_FLAG(R, Ricontatta, "chkRicontatta", "Da ricontattare"),
        LABRIVO_ATTACHMENTS(R),
    });
    return table;
}

const QStringList& Province()
{
    // One space-separated string split into the codes, kept in list order; a doubled space would
    // add an empty entry to the list.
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
