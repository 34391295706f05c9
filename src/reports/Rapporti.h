#pragma once

#include "platform/Form.h"

#include <memory>

class CardProtocol;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TEdit;
class TPicture;

// The test report card window: one report of the yearly archive named by lblFile, on
// a general data page and a results page of thirty rows (two sub-pages of fifteen).
class TfrmRapporti : public TForm {
    Q_OBJECT
public:
    explicit TfrmRapporti(QWidget* owner);
    ~TfrmRapporti() override;

    // Toolbar, left to right.
    TPicture* cmdNuovo;
    TPicture* cmdSalva;
    TPicture* cmdTrova;
    TPicture* cmdFile;
    TPicture* cmdImporta;
    TPicture* cmdNonConsegnati;
    TPicture* cmdAnteprima;
    TPicture* cmdStampa;
    TPicture* cmdPrimo;
    TPicture* cmdIndietro;
    QLabel* lblPosizione; // 1-based number of the report shown, empty for a new one
    TPicture* cmdAvanti;
    TPicture* cmdUltimo;
    TPicture* cmdEsporta;
    TPicture* cmdNumerazione;
    TPicture* cmdGuida;
    TPicture* cmdEsci;

    // General data page.
    QWidget* panDatiGen;
    QPushButton* btnDatiGen_A;
    QPushButton* btnRisultati_A;
    TPicture* btnLogo;
    TEdit* txtLaboratorio;
    TEdit* txtIndirizzoLab;
    TEdit* txtCittaLab;
    TEdit* txtPartitaIvaLab;
    TPicture* btnPartitaIvaLab;
    TEdit* txtCodFiscLab;
    TPicture* btnCodFiscLab;
    TEdit* txtEmailLab;
    TEdit* txtTelLab;
    TEdit* txtLiberoLab;
    TEdit* txtCliente;
    TPicture* impCliente;
    TEdit* txtIndirizzoRes;
    TEdit* txtCapRes;
    TEdit* txtProvRes;
    TEdit* txtComuneRes;
    TEdit* txtPartitaIva;
    TPicture* btnPartitaIva;
    TEdit* txtCodFisc;
    TPicture* btnCodFisc;
    TEdit* txtNumRap;
    TEdit* txtData;
    TEdit* txtAnalisi;
    TEdit* txtCampione;
    TEdit* txtLuogoPrel;
    TEdit* txtDataPrel;
    TEdit* txtCura;
    TEdit* txtContenitore;
    TEdit* txtDataRic;
    TEdit* txtOraRic;
    TPicture* btnOraRic;
    TEdit* txtDataInizio;
    TEdit* txtDataFine;
    TEdit* txtResponsabile;
    QCheckBox* chkConsegnato;

    // Results page: rows 1 to 15 on panPagina01, 16 to 30 on panPagina02.
    QWidget* panRisultati;
    QPushButton* btnDatiGen_B;
    QPushButton* btnRisultati_B;
    QWidget* panPagina01;
    QPushButton* btnIndietro_A;
    QPushButton* btnAvanti;
    QWidget* panPagina02;
    QPushButton* btnIndietro_B;
    QPushButton* btnAvanti_B;
    TEdit* txtParametro[30];
    TEdit* txtMetodo[30];
    TEdit* txtUM[30];
    TEdit* txtRisultato[30];
    TEdit* txtLimite[30];
    TEdit* txtOsservazioni;

    // Hidden state.
    QLabel* lblFile; // path of the open yearly archive
    QLabel* lblInizio; // numbering settings read by New
    QLabel* lblSolare;
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;

    QLabel* panInfo; // status text at the foot of the window

    // Blanks the card, keeping the laboratory data, the number and the date.
    void subNuovoRecord();
    // Shows a stored report (record number n) as the record arrows do.
    void CaricaScheda(const char* record, qint64 n);

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
    void cmdGuidaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsciClick();

    void btnRisultati_AClick();
    void btnAvantiClick();
    void btnIndietro_BClick();
    void btnDatiGen_BClick();
    void btnOraRicClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    void buildToolbar();
    void buildGeneralPage();
    void buildResultsPage();
    void buildResultsSubPage(QWidget* page, int firstRow);
    void wireGeneralEdits();

    TPicture* toolbarPicture(const QString& name, const QString& picture, int x);
    TEdit* captionedEdit(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
    // The VAT number and fiscal code with their check pictures; suffix "Lab" for the laboratory's.
    void taxCodes(QWidget* parent, const QString& suffix, TEdit*& partitaIva, TPicture*& btnIva, TEdit*& codFisc,
                  TPicture*& btnCf);

    void showGeneralPage();
    void openDatePicker(const QString& tag);

    std::unique_ptr<CardProtocol> m_protocol;
    QWidget* m_toolbar = nullptr;
};

extern TfrmRapporti* frmRapporti;
