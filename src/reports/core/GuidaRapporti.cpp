/*
 * Supplies the help for the test report area: a fixed title and a body built from fixed Italian
 * paragraphs. Both are rebuilt from literals on every call, and no state is kept between calls, so
 * any caller can ask for them at any time in any order.
 */
#include "reports/core/GuidaRapporti.h"

#include <QStringList>

namespace GuidaRapporti {

// Returned as a literal, so every call gives the same text; the full stop is part of the title
// itself.
QString Titolo() { return QStringLiteral("Applicazione Rapporti di prova."); }

// Builds the body afresh from a local list on each call rather than caching it.
QString Testo()
{
    // Each entry is one paragraph, shown in list order. Adjacent string literals inside one
    // QStringLiteral are joined into a single string by the language, so the source's line breaks
    // inside an entry add no breaks to the help. There are ten entries, the count the header
    // states, so adding or removing a paragraph means keeping that header note in step.
    const QStringList paragrafi = {
        QStringLiteral("L'applicazione Rapporti di prova consente al laboratorio di analisi di emettere referti "
                       "per i propri committenti e di conservarli in archivi annuali: ogni anno solare ha il suo "
                       "archivio. All'ingresso si indica l'anno con quattro cifre (viene proposto l'anno in corso) "
                       "e si preme Apri; un anno senza archivio si apre vuoto e il suo archivio viene creato "
                       "automaticamente al primo utilizzo."),
        QStringLiteral("Una volta entrati nella schermata per l'emissione dei rapporti di prova, premere Nuovo "
                       "(il foglio bianco con il segno più), compilare la scheda e premere Salva (il dischetto). "
                       "Sono obbligatori la denominazione del laboratorio, il "
                       "committente, il numero del rapporto, la data di emissione, la tipologia di analisi e il "
                       "campione analizzato. Per modificare un rapporto già archiviato basta richiamarlo, "
                       "correggerlo e salvarlo di nuovo."),
        QStringLiteral("Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero "
                       "progressivo e la data odierna. Con il pulsante contrassegnato dalla lettera N si può far "
                       "partire la numerazione da un numero superiore a 1 e scegliere se far seguire al numero "
                       "l'anno solare (per esempio 12/2026)."),
        QStringLiteral("Se si è provveduto a registrare un modello di analisi, lo si può importare con il pulsante "
                       "a freccia obliqua: tipologia di analisi, campione e parametri vengono copiati nella scheda. "
                       "Il pulsante a destra del campo Committente importa invece i dati del cliente "
                       "dall'anagrafica clienti."),
        QStringLiteral("Il pulsante Logo permette di inserire il logo del proprio laboratorio, che viene stampato "
                       "sui rapporti di prova. I dati del laboratorio e il nome del responsabile vengono salvati "
                       "automaticamente alla chiusura della finestra e riproposti all'apertura successiva."),
        QStringLiteral("La casella Consegnato al committente va spuntata quando il rapporto è stato consegnato. "
                       "L'elenco dei rapporti non ancora consegnati si apre con il pulsante a forma di segno di "
                       "spunta; un doppio clic su una riga richiama il rapporto."),
        QStringLiteral("La funzione Allega file consente di abbinare alla scheda fino a tre file, ciascuno con una "
                       "breve descrizione, e si apre con il pulsante a forma di graffetta. I file restano dove si trovano: la scheda ne ricorda soltanto il "
                       "percorso."),
        QStringLiteral("Per trovare le schede dei rapporti di prova in archivio si usa il pulsante con la lente: "
                       "si possono compilare uno o più filtri, e vengono elencati i rapporti che li contengono "
                       "tutti. Un doppio clic su una riga carica il rapporto nella scheda."),
        QStringLiteral("Appositi pulsanti consentono di visualizzare il rapporto di prova in anteprima (il foglio "
                       "con la lente) e di stamparlo (la stampante) su un unico foglio A4, con i dati del laboratorio e il logo, il committente, il "
                       "campione, le date e la tabella dei risultati."),
        QStringLiteral("L'archivio annuale dei rapporti di prova può essere esportato in un file di Microsoft "
                       "Excel con il pulsante a forma di foglio di calcolo; il file si apre al termine dell'esportazione."),
    };
    // join places the separator only between paragraphs, so the ten entries produce nine
    // separators and the text has no blank lines at its start or end. CR LF is written out
    // explicitly instead of using the platform's newline, so the text holds the same line-break
    // pairs on every platform.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

} // namespace GuidaRapporti
