/*
 * Holds the help texts as one fixed table of UTF-8 paragraphs and hands out numbered slices of it
 * as HelpText values. The launcher's help takes the whole table, while each work area's help takes
 * the run of consecutive paragraphs that describes it, so the same wording appears in both places
 * without being stored twice. Each slice is built on request by the local paragraphs helper, which
 * converts the chosen entries to QString in table order; HelpText::text then joins them for the
 * help window. Changing the table's length or order shifts every range below, so the ranges and
 * the static_assert must be kept in step with it.
 */
#include "shell/core/TestiGuida.h"

// QStringList::join puts the separator only between items, so the text has no leading or trailing
// blank line, a single paragraph comes back unchanged and an empty list gives an empty string. For
// paragraphs A, B, C the result is A, CR LF CR LF, B, CR LF CR LF, C.
QString HelpText::text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

namespace {

// The launcher's paragraphs; the work areas take their own slices of them.
const char* const kParagraphs[] = {
    // 1
    "Labrivo è un software rivolto ai laboratori di analisi chimiche, microbiologiche, fisiche, "
    "alimentari, organolettiche e ambientali. Permette di gestire in modo semplice e ordinato il "
    "lavoro quotidiano del laboratorio: le prove eseguite su acque, alimenti, bevande, terreni, "
    "materiali e campioni di ogni genere vengono documentate in rapporti di prova chiari e "
    "completi, pronti per essere stampati e consegnati ai committenti.",
    // 2
    "Labrivo si compone di tre app interagenti: Anagrafica clienti, Modelli di analisi e Rapporti "
    "di prova, che si aprono dalla schermata iniziale con un clic sulle rispettive illustrazioni. "
    "Le tre applicazioni lavorano insieme: i dati dei clienti e i modelli di analisi registrati una "
    "sola volta possono essere importati nei rapporti di prova, senza digitare più volte le stesse "
    "informazioni. Chiudendo ciascuna applicazione si ritorna alla schermata iniziale.",
    // 3
    "L'applicazione Anagrafica clienti memorizza le informazioni relative ai clienti del "
    "laboratorio e funziona come una vera e propria rubrica, dalla quale attingere i dati dei "
    "committenti durante la compilazione dei rapporti di prova. Appositi strumenti verificano la "
    "correttezza della partita IVA, del codice fiscale, dell'IBAN e del numero della carta di "
    "credito, mentre un pulsante dedicato permette di scrivere un messaggio di posta elettronica "
    "al cliente.",
    // 4
    "Nell'Anagrafica clienti è possibile annotare cognome, nome o ragione sociale, data e comune di "
    "nascita, sesso, recapito preferenziale, indirizzo di residenza con comune, provincia e CAP, "
    "modalità di pagamento, numeri di telefono e di fax, indirizzo e-mail, codice fiscale, partita "
    "IVA, IBAN, numero e scadenza della carta di credito, estremi di un documento, occupazione, "
    "stato civile, titoli e qualifiche, prodotti o servizi di interesse, zona di appartenenza, "
    "questioni in sospeso e note.",
    // 5
    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi "
    "desiderati e premere il pulsante Salva. L'unico dato obbligatorio è il nome del cliente "
    "(cognome e nome o ragione sociale). Per modificare una scheda già archiviata è sufficiente "
    "richiamarla con le frecce poste in basso a destra oppure con la funzione Trova, apportare le "
    "modifiche e premere di nuovo Salva.",
    // 6
    "Se esistono importanti questioni in sospeso con il cliente, è possibile annotarle "
    "nell'apposito campo e spuntare la casella Da ricontattare. Il pulsante Da ricontattare mostra "
    "in qualsiasi momento l'elenco dei clienti da richiamare: un doppio clic su una riga "
    "dell'elenco apre la scheda del cliente corrispondente.",
    // 7
    "Il pulsante Duplica è utile quando si deve registrare un cliente con dati molto simili a "
    "quelli di una scheda già presente in archivio, ad esempio un'altra sede della stessa ditta: "
    "dopo aver visualizzato la scheda di partenza si preme Duplica, si modificano i dati che "
    "cambiano e si salva la nuova scheda, mentre quella originale resta invariata.",
    // 8
    "Per trovare le schede dei clienti in archivio si usa il pulsante Trova, che apre una finestra "
    "di ricerca con diversi filtri. Si possono compilare uno o più campi, anche con una sola parte "
    "del testo da cercare e senza badare a maiuscole e minuscole; premendo Cerca compare l'elenco "
    "dei clienti che soddisfano tutti i criteri indicati. Un doppio clic su una riga apre la scheda "
    "del cliente.",
    // 9
    "La funzione Allega file consente di abbinare alla scheda di ciascun cliente fino a tre file di "
    "qualsiasi tipo, come contratti, preventivi, fotografie o documenti digitalizzati, ognuno "
    "accompagnato da una breve descrizione. I file restano nella loro posizione originale e si "
    "aprono in qualsiasi momento con il pulsante Apri; gli allegati vengono registrati insieme alla "
    "scheda quando si preme Salva.",
    // 10
    "Appositi pulsanti consentono di controllare la validità del codice fiscale, della partita IVA, "
    "del numero della carta di credito e dell'IBAN inseriti nella scheda; per una partita IVA "
    "corretta viene indicato anche l'Ufficio IVA che l'ha rilasciata. Il pulsante accanto al campo "
    "E-mail apre il programma di posta elettronica predefinito con un nuovo messaggio indirizzato "
    "al cliente.",
    // 11
    "La scheda di ogni singolo cliente può essere visualizzata in anteprima, stampata su un foglio "
    "A4 o salvata in un file PDF. Il pulsante Esporta archivio permette inoltre di esportare "
    "l'intera anagrafica in un foglio di lavoro di Microsoft Excel, leggibile da qualsiasi "
    "programma in grado di aprire i file in formato XLS.",
    // 12
    "L'applicazione Modelli di analisi è studiata per velocizzare la compilazione dei rapporti di "
    "prova. Permette di creare un archivio di modelli precompilati, ciascuno con l'elenco dei "
    "parametri da determinare, i relativi metodi di prova, le unità di misura e i valori limite: "
    "quando si compila un rapporto di prova basta importare il modello adatto, invece di digitare "
    "ogni volta tutti gli esami.",
    // 13
    "Per registrare un nuovo modello di analisi, bisogna premere il pulsante Nuovo, indicare il "
    "nome dell'analisi e il tipo di campione, che sono i dati obbligatori, e compilare le righe con "
    "parametro, metodo di prova, unità di misura e valore limite; ogni modello contiene fino a "
    "trenta parametri, distribuiti su due pagine. Il pulsante Salva registra la scheda in archivio. "
    "Per modificare un modello esistente basta richiamarlo con le frecce o con la funzione Trova, "
    "apportare le modifiche e salvare di nuovo.",
    // 14
    "Se si ha bisogno di registrare un modello di analisi molto simile a uno già presente in "
    "archivio, è sufficiente visualizzare quest'ultimo, premere il pulsante Duplica, apportare le "
    "modifiche necessarie e premere Salva: il nuovo modello si aggiunge all'archivio e quello di "
    "partenza resta invariato.",
    // 15
    "Il pulsante Allega file consente di allegare fino a tre file a ciascun modello di analisi, ad "
    "esempio il testo di una norma o la descrizione di un metodo di prova, ognuno con una breve "
    "descrizione. I file allegati si aprono con il pulsante Apri e vengono registrati con la scheda "
    "quando si preme Salva.",
    // 16
    "Il pulsante Trova visualizza l'elenco completo dei modelli di analisi presenti in archivio. "
    "Digitando una parola contenuta nel nome dell'analisi o nel tipo di campione si raggiunge "
    "rapidamente il modello cercato; un doppio clic sulla riga corrispondente riapre la scheda.",
    // 17
    "La scheda del singolo modello di analisi può essere visualizzata in anteprima e stampata. Con "
    "il pulsante Esporta archivio l'intero archivio dei modelli può essere esportato in un foglio "
    "di lavoro di Microsoft Excel.",
    // 18
    "L'applicazione Rapporti di prova consente al laboratorio di analisi di emettere referti "
    "completi e di conservarli in archivi annuali: i rapporti di ogni anno vengono registrati in un "
    "archivio a sé. All'apertura dell'applicazione si indica l'anno di lavoro, di solito quello in "
    "corso, e si accede all'archivio corrispondente, che viene creato automaticamente se non esiste "
    "ancora.",
    // 19
    "Una volta entrati nella schermata per l'emissione dei rapporti di prova, si preme il pulsante "
    "Nuovo, si compilano i dati del documento e i risultati delle analisi e si preme Salva. Per "
    "salvare un rapporto sono obbligatori la denominazione del laboratorio, il nome del "
    "committente, il numero progressivo e la data di emissione del documento, la tipologia di "
    "analisi effettuata e il campione analizzato. Un rapporto già archiviato si modifica "
    "richiamandolo con le frecce o con la funzione Trova e salvandolo di nuovo.",
    // 20
    "Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero progressivo "
    "e la data del giorno. Con il pulsante contrassegnato dalla lettera N si può far partire la "
    "numerazione da un numero superiore a 1 e scegliere se far seguire al numero l'anno solare, "
    "ad esempio 12/2026.",
    // 21
    "Se si è provveduto a registrare un modello di analisi nell'apposito archivio, lo si può "
    "importare nel rapporto di prova con il pulsante a forma di freccia obliqua: tipologia di "
    "analisi, campione e righe dei parametri vengono compilati automaticamente. Allo stesso modo, "
    "il pulsante a destra del campo del committente importa dall'Anagrafica clienti il nome, "
    "l'indirizzo, il codice fiscale e la partita IVA del cliente.",
    // 22
    "Il pulsante Logo permette di inserire il logo del proprio laboratorio, che viene stampato "
    "nell'intestazione di ogni rapporto di prova. I dati del laboratorio (denominazione, "
    "indirizzo, recapiti) vengono salvati automaticamente alla chiusura dell'applicazione "
    "Rapporti di prova e riproposti all'apertura successiva.",
    // 23
    "La casella Consegnato al committente va spuntata quando il rapporto di prova è stato "
    "consegnato al cliente. Un apposito pulsante mostra l'elenco di tutti i rapporti dell'anno non "
    "ancora consegnati; un doppio clic su una riga apre il rapporto corrispondente.",
    // 24
    "La funzione Allega file consente di abbinare alla scheda di ciascun rapporto di prova fino a "
    "tre file, ad esempio i tracciati strumentali o le fotografie del campione, ognuno con una "
    "breve descrizione, da aprire in qualsiasi momento con il pulsante Apri.",
    // 25
    "Per trovare le schede dei rapporti di prova in archivio si usa il pulsante con la lente: si compilano "
    "uno o più filtri, anche solo con una parte del testo, e si preme Cerca. Un doppio clic su una "
    "riga dell'elenco carica il rapporto nella schermata principale, dove può essere consultato, "
    "modificato e salvato.",
    // 26
    "Appositi pulsanti consentono di visualizzare il rapporto di prova in anteprima e di stamparlo "
    "su un unico foglio A4, che riporta l'intestazione e il logo del laboratorio, il numero e la "
    "data del documento, i dati del committente e del campione, le date di prelievo, di "
    "ricevimento e di analisi, i risultati con i metodi di prova, le unità di misura e i valori "
    "limite, le osservazioni e lo spazio per la firma.",
    // 27
    "L'archivio annuale dei rapporti di prova può essere esportato in un foglio di lavoro di "
    "Microsoft Excel con il pulsante a forma di foglio di calcolo, per elaborarne i dati o "
    "conservarne una copia in un formato di uso comune.",
    // 28
    "Labrivo può essere utilizzato anche in una rete locale: installando il programma in una "
    "cartella condivisa, più postazioni di lavoro possono consultare e aggiornare gli stessi "
    "archivi. È bene però che la stessa scheda venga modificata da una sola postazione alla volta.",
    // 29
    "Labrivo funziona anche su chiavetta USB: basta copiare la cartella del programma sulla "
    "chiavetta per portare con sé il software e tutti gli archivi. Poiché i dati risiedono "
    "interamente nella cartella del programma, per farne una copia di sicurezza è sufficiente "
    "copiare l'intera cartella su un altro supporto.",
    // 30
    "L'accesso al software è protetto da una password aggiornabile dall'utente, che può essere "
    "cambiata tutte le volte che si desidera con il pulsante Cambia Password della finestra di "
    "accesso. Per il primo accesso dopo ogni installazione si usa la password iniziale "
    "\"pergolatovibus\" (da digitare senza virgolette), che è consigliabile sostituire al più presto "
    "con una password di propria scelta.",
    // 31
    "Labrivo è quindi un valido strumento per semplificare il lavoro quotidiano del laboratorio di "
    "analisi: riunisce in un unico programma l'anagrafica dei clienti, i modelli di analisi e "
    "l'emissione dei rapporti di prova, riducendo i tempi di compilazione e il rischio di errori.",
};

// Derived from the array itself, so the count follows any edit to the table; with the entries
// above it is 31, which makes Avvio's range 1 to 31.
constexpr int kCount = int(sizeof(kParagraphs) / sizeof(kParagraphs[0]));
// Stops the build if a paragraph is added or removed, because the hand-written ranges in Clienti
// (3 to 11) and Modelli (12 to 17) and the header's comments count on these exact positions; after
// such an edit, check every range again before changing this number.
static_assert(kCount == 31, "the launcher's help has 31 paragraphs");

// Paragraphs first..last, 1-based and inclusive.
QStringList paragraphs(int first, int last)
{
    // A fresh list on each call, so each caller owns its copy and nothing it does to the list
    // reaches the const table.
    QStringList list;
    // Indices are 1-based to match the numbered comments in the table, and i - 1 gives the array
    // index; callers must keep first at least 1 and last at most kCount. If first is greater than
    // last the body never runs and the list is empty. Each entry is decoded with fromUtf8 because
    // the table holds accented Italian text, such as "è", as UTF-8 bytes.
    for (int i = first; i <= last; ++i)
        list.append(QString::fromUtf8(kParagraphs[i - 1]));
    // For paragraphs(12, 17) the list holds six strings, entries 12 to 17 in order, which is
    // exactly what Modelli returns below.
    return list;
}

} // namespace

namespace TestiGuida {

// The title plus every paragraph from 1 to kCount, so a paragraph added to the table (with the
// assert updated) reaches the launcher's help without touching this line.
HelpText Avvio() { return {QStringLiteral("Uno sguardo a Labrivo."), paragraphs(1, kCount)}; }

// Paragraphs 3 to 11 describe the client registry application, from what it stores through checks,
// duplication, search and attachments up to printing and export; paragraphs 1 and 2 describe the
// whole program and paragraph 12 starts the templates application, so both are left out.
HelpText Clienti() { return {QStringLiteral("Applicazione Anagrafica clienti."), paragraphs(3, 11)}; }

// Paragraphs 12 to 17 describe the analysis templates application, from its purpose through
// creating, duplicating, attaching, finding, printing and exporting; paragraph 18 begins the test
// reports application and is not included.
HelpText Modelli() { return {QStringLiteral("Applicazione Modelli di analisi."), paragraphs(12, 17)}; }

} // namespace TestiGuida
