#pragma once

#include "platform/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TPicture;

// The help window: its opener writes a title and a text, shows it modally and frees it.
class TfrmGuida : public TForm {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner);

    QWidget* panContainer;
    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    TPicture* imgPDF;
    TPicture* lnkWeb;
    QPushButton* btnChiudi;

private:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

extern TfrmGuida* frmGuida;

// Opens the help window modally, owned by owner, with a title and a text.
void ApriGuida(QWidget* owner, const QString& title, const QString& text);
