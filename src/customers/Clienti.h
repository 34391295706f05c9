#pragma once

#include "platform/Form.h"

#include <memory>

class CardProtocol;
class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class TComboEdit;
class TEdit;
class TPicture;

// The customer card window: one card of "Clienti.pro" at a time, in five sections,
// with the command column on the right and the record arrows at the foot.
class TfrmClienti : public TForm {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* owner);
    ~TfrmClienti() override;

    // Command column, top to bottom.
    TPicture* cmdNuovo;
    TPicture* cmdDuplica;
    TPicture* cmdFile;
    TPicture* cmdSalva;
    TPicture* cmdTrova;
    TPicture* cmdAnteprima;
    TPicture* cmdStampa;
    TPicture* cmdPDF;
    TPicture* cmdRicontatta;
    TPicture* cmdEsporta;
    TPicture* cmdGuida;
    TPicture* cmdEsci;

    // Record arrows at the foot.
    TPicture* cmdPrimo;
    TPicture* cmdIndietro;
    QLabel* lblPosizione; // 1-based number of the card shown, empty for a new one
    TPicture* cmdAvanti;
    TPicture* cmdUltimo;

    // Section 1: personal data and residence.
    TEdit* txtCliente;
    TEdit* txtDataNasc;
    TEdit* txtComuneNasc;
    TComboEdit* txtProvNasc;
    TEdit* txtSesso;
    TEdit* txtRecapito;
    TEdit* txtIndirizzoRes;
    TComboEdit* txtProvRes;
    TEdit* txtComuneRes;
    TEdit* txtCapRes;
    TEdit* txtEstremi;
    // Section 2: telephones and e-mail.
    TEdit* txtTelCasa;
    TEdit* txtTelUff;
    TEdit* txtTelCel;
    TEdit* txtFax;
    TEdit* txtEmail;
    TPicture* btnEmail;
    // Section 3: tax codes and payment.
    TEdit* txtCodFisc;
    TPicture* btnCodFisc;
    TEdit* txtCarta;
    TPicture* btnCarta;
    TEdit* txtScadeCarta;
    TEdit* txtPartitaIva;
    TPicture* btnPartitaIva;
    TEdit* txtIban;
    TPicture* btnIban;
    // Section 4: document, occupation and interests.
    TEdit* txtDocumento;
    TEdit* txtOccupazione;
    TEdit* txtCivile;
    TEdit* txtTitoli;
    TEdit* txtProdotti;
    TEdit* txtZona;
    // Section 5: pending questions and notes.
    TEdit* txtQuestioni;
    QCheckBox* chkRicontatta;
    TEdit* txtNote;

    // Hidden attachment labels (paths, then descriptions).
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;

    QLabel* panInfo; // status text at the foot of the window
    QWidget* panContainer; // the centred panel holding everything

    // Loads a stored card (3372 bytes) shown as record n; the search and recontact
    // lists load a double-clicked customer through it.
    void CaricaScheda(const char* record, qint64 n);

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormCreate();
    void buildSections();
    void buildCommands();
    void buildFoot();
    void wireEdits();

    std::unique_ptr<CardProtocol> m_protocol;
    QFrame* panComandi = nullptr;
    TPicture* imgDecoro = nullptr;
};

extern TfrmClienti* frmClienti;
