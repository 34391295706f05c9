/*
 * Declares the launcher window, the pictures it places on its fixed panel and the click handlers
 * its constructor connects to them; frmAvvio is the program-wide pointer to it.
 */
#pragma once

#include "platform/Form.h"

class QFrame;
class TPicture;

// The launcher: the three work areas, help, about, credits, exit.
class TfrmAvvio : public TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner);

    // Holds the fixed page that every picture below is placed on.
    QWidget* panContainer;
    QFrame* shpSfondo;
    TPicture* imgIcona;
    TPicture* imgTitolo;
    TPicture* imgSottotitolo;
    TPicture* imgInfo;
    TPicture* imgGuida;
    TPicture* imgClienti;
    TPicture* btnClienti;
    TPicture* infClienti;
    TPicture* imgAnalisi;
    TPicture* btnAnalisi;
    TPicture* infAnalisi;
    TPicture* imgRapporti;
    TPicture* btnRapporti;
    TPicture* infRapporti;
    TPicture* imgSito;
    TPicture* imgCopyright;
    TPicture* imgEsci;

protected:
    // Overridden so that closing the launcher ends the whole program rather than only the window.
    void FormClose() override;

private:
    void FormCreate();
    void imgClientiClick();
    void imgAnalisiClick();
    void imgRapportiClick();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();
};

extern TfrmAvvio* frmAvvio;
