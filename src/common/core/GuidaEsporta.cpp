/*
 * Builds the help texts of the three export windows: each gets its own title and first paragraph,
 * while the second and third paragraphs, on exporting to the program folder and on saving the file
 * under another name, are shared.
 */
#include "common/core/GuidaEsporta.h"

namespace {

// Every literal, the shared paragraphs included, is decoded as UTF-8 because the Italian text has
// accented letters; the HelpText holds the title and the three paragraphs in order.
HelpText Guida(const char* title, const char* first)
{
    return {QString::fromUtf8(title),
            {QString::fromUtf8(first),
             QString::fromUtf8(
                 "Dopo aver aperto la finestra contenente la griglia dei dati, è sufficiente fare clic "
                 "sull'icona di Excel per creare immediatamente il file XLS nella cartella del programma; "
                 "rispondendo Sì alla domanda che segue, il file viene aperto con il programma predefinito "
                 "per i fogli di calcolo. Le celle delle colonne modificabili possono essere corrette nella "
                 "griglia prima dell'esportazione: le correzioni compaiono soltanto nel file esportato e non "
                 "modificano le schede in archivio."),
             QString::fromUtf8(
                 "A questo punto è sufficiente salvare il file sul disco con il nome desiderato, perché la "
                 "prossima esportazione dello stesso archivio sostituisce il file nella cartella del "
                 "programma.")}};
}

} // namespace

namespace GuidaEsporta {

// Each public function only chooses the title and opening paragraph, so a change to the shared
// paragraphs reaches all three windows.
HelpText Clienti()
{
    return Guida("Esportazione archivio clienti in Microsoft Excel.",
                 "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i clienti "
                 "presenti in archivio in un foglio di lavoro di Microsoft Excel, leggibile da qualsiasi "
                 "programma in grado di aprire i file in formato XLS.");
}

HelpText Modelli()
{
    return Guida("Esportazione archivio modelli di analisi in Microsoft Excel.",
                 "Il pulsante Esporta archivio consente di esportare l'archivio dei modelli di analisi in un "
                 "foglio di lavoro di Microsoft Excel, leggibile da qualsiasi programma in grado di aprire i "
                 "file in formato XLS.");
}

HelpText Rapporti()
{
    return Guida("Esportazione archivio rapporti di prova in Microsoft Excel.",
                 "Il pulsante Esporta archivio consente di esportare l'archivio annuale dei rapporti di prova "
                 "in un foglio di lavoro di Microsoft Excel, leggibile da qualsiasi programma in grado di "
                 "aprire i file in formato XLS.");
}

} // namespace GuidaEsporta
