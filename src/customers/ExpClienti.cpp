/*
 * Configures the generic export window for the customer archive. The constructor only passes a
 * settings bundle to TExportWindow: window name, caption, guide key, output file "Clienti.xls",
 * sheet title, the customer table, the column list from Colonne, a lambda giving the archive path
 * and the help entry. ApriEsportaClienti runs one such window modally and destroys it when it
 * closes.
 */
#include "customers/ExpClienti.h"

#include "common/core/GuidaEsporta.h"
#include "customers/core/SchedaCliente.h"
#include "platform/core/ProgramFolder.h"

TfrmExpClienti* frmExpClienti = nullptr;

namespace {

// Grid name, grid title and width, editable, fields, export title and width.
std::vector<ExportColumn> Colonne()
{
    // Names are read as Latin-1 and titles as UTF-8, since titles such as "Modalità di pagamento"
    // carry accented letters; the field list is moved into the column.
    auto c = [](const char* name, const char* title, int width, bool editable, QStringList fields,
                const char* exportTitle, int exportWidth) {
        return ExportColumn{QString::fromLatin1(name), QString::fromUtf8(title), width, editable, std::move(fields),
                            QString::fromUtf8(exportTitle), exportWidth};
    };
    // Twenty-five columns, nine of them flagged editable. Field names need not match column names:
    // colEstremi reads "Pagamento", colCivile reads "StatoCivile". Columns with two fields, such
    // as colComuneNasc, draw on both. Grid and export widths can differ, as for the birth date,
    // 120 in the grid and 200 in the export.
    return {
        c("colCliente", "Cognome e nome cliente", 250, false, {"Cliente"}, "Cognome e nome cliente", 250),
        c("colDataNasc", "Data di nascita", 120, false, {"DataNasc"}, "Data di nascita", 200),
        c("colComuneNasc", "Comune / Stato estero di nascita", 250, false, {"ComuneNasc", "ProvNasc"},
          "Comune di nascita", 250),
        c("colRecapito", "Recapito preferenziale", 200, false, {"Recapito"}, "Recapito preferenziale", 250),
        c("colIndirizzoRes", "Indirizzo di residenza", 250, false, {"IndirizzoRes"}, "Indirizzo di residenza", 300),
        c("colComuneRes", "Comune di residenza", 250, true, {"ComuneRes", "ProvRes"}, "Comune di residenza", 250),
        c("colEstremi", "Modalità di pagamento", 250, false, {"Pagamento"}, "Modalità di pagamento", 250),
        c("colTelCasa", "Tel. casa", 200, false, {"TelCasa"}, "Tel. casa", 250),
        c("colTelUff", "Tel. ufficio", 200, false, {"TelUff"}, "Tel. ufficio", 250),
        c("colTelCel", "Tel. cellulare", 200, false, {"TelCel"}, "Tel. cellulare", 250),
        c("colFax", "Fax", 200, false, {"Fax"}, "Fax", 250),
        c("colEmail", "E-mail", 250, false, {"Email"}, "E-mail", 250),
        c("colCodFisc", "Codice fiscale", 150, false, {"CodFisc"}, "Codice fiscale", 250),
        c("colPartitaIva", "Partita IVA", 150, true, {"PartitaIva"}, "Partita IVA", 250),
        c("colCarta", "Carta di credito n.", 250, false, {"Carta"}, "Carta di credito n.", 300),
        c("colScadeCarta", "Scadenza", 160, true, {"ScadeCarta"}, "Scadenza", 150),
        c("colIban", "IBAN", 250, true, {"Iban"}, "IBAN", 300),
        c("colDocumento", "Estremi documento", 280, true, {"Documento"}, "Estremi documento", 280),
        c("colOccupazione", "Occupazione", 250, true, {"Occupazione"}, "Occupazione", 250),
        c("colCivile", "Stato civile", 250, false, {"StatoCivile"}, "Stato civile", 250),
        c("colTitoli", "Titoli e qualifiche", 280, true, {"Titoli"}, "Titoli e qualifiche", 280),
        c("colProdotti", "Prodotti e servizi di interesse", 300, false, {"Prodotti"},
          "Prodotti e servizi di interesse", 300),
        c("colZona", "Zona di appartenenza", 250, false, {"Zona"}, "Zona di appartenenza", 250),
        c("colQuestioni", "Questioni in sospeso", 300, true, {"Questioni"}, "Questioni in sospeso", 300),
        c("colNote", "Note", 350, true, {"Note"}, "Note", 300),
    };
}

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* owner)
    : TExportWindow(owner,
                    {QStringLiteral("frmExpClienti"),
                     QStringLiteral(" Esporta archivio clienti in Microsoft Excel"),
                     QStringLiteral("export_clienti"),
                     QStringLiteral("Clienti.xls"),
                     QStringLiteral("Riepilogo Clienti"),
                     &SchedaCliente::Table(),
                     Colonne(),
                     [] { return ProgramFolder::File(SchedaCliente::FileName()); },
                     GuidaEsporta::Clienti})
{
}

// The window lives only for the modal run: deleted right after ShowModal returns.
void ApriEsportaClienti(QWidget* owner)
{
    auto* dlg = new TfrmExpClienti(owner);
    dlg->ShowModal();
    delete dlg;
}
