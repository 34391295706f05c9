#pragma once

#include "common/CardProtocol.h"
#include "common/core/RecordTable.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/ShortString.h"

#include <QCheckBox>
#include <QLabel>

// A small card window over a record of a few fields, wired to the shared card
// protocol exactly as the program's card windows are. It lives only in the tests.
#pragma pack(push, 1)
struct TSchedaProva {
    ShortStr<30> Nome;
    ShortStr<20> Citta;
    ShortStr<10> Codice;
    ShortStr<2> Attivo;
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<50> Desc01;
    ShortStr<50> Desc02;
    ShortStr<50> Desc03;
};
#pragma pack(pop)
static_assert(sizeof(TSchedaProva) == 31 + 21 + 11 + 3 + 3 * 251 + 3 * 51, "record layout");

class TfrmProva : public TForm {
    Q_OBJECT
public:
    static constexpr int kSize = int(sizeof(TSchedaProva));
    static const RecordTable& Table();
    static QString ArchiveName() { return QStringLiteral("Prova.pro"); }
    static QString NomeMancante();
    static QString CittaMancante();

    explicit TfrmProva(QWidget* owner = nullptr);

    TEdit* txtNome;
    TEdit* txtCitta;
    TEdit* txtCodice;
    QCheckBox* chkAttivo;
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;
    QLabel* lblPosizione;
    TPicture* cmdNuovo;
    TPicture* cmdPrimo;
    TPicture* cmdIndietro;
    TPicture* cmdAvanti;
    TPicture* cmdUltimo;
    TPicture* cmdSalva;
    TPicture* cmdDuplica;

    CardProtocol protocol;
};

// A record of the test window as raw bytes on disk, laid out by hand (not by the code
// under test): each text is the field's windows-1252 bytes, followed by zeros.
struct Scheda {
    QByteArray nome, citta, codice;
    QByteArray attivo = QByteArray("\x02No", 3); // the flag field's 3 bytes as they stand
    QByteArray file01, file02, file03, desc01, desc02, desc03;

    QByteArray bytes() const;
};

// One short string field by hand: the length byte, the text, zeros up to the capacity.
QByteArray Field(const QByteArray& text, int capacity);
