#pragma once

#include "platform/Form.h"

#include <memory>

class CardProtocol;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TEdit;
class TPicture;

// The template card window: one analysis template of "Parametri_Chimici.pro" at a
// time, its name, its sample type and thirty parameter rows on two pages of fifteen.
class TfrmParametri : public TForm {
    Q_OBJECT
public:
    explicit TfrmParametri(QWidget* owner);
    ~TfrmParametri() override;

    QWidget* panContainer;
    QFrame* shpContainer;

    // Toolbar, left to right, in its white rectangles.
    QFrame* shpNuovo;
    TPicture* cmdNuovo;
    TPicture* cmdDuplica;
    TPicture* cmdSalva;
    TPicture* cmdTrova;
    QFrame* shpStampa;
    TPicture* cmdFile;
    QFrame* shpAnteprima;
    TPicture* cmdAnteprima;
    TPicture* cmdStampa;
    QFrame* shpRecord;
    TPicture* cmdPrimo;
    TPicture* cmdIndietro;
    QLabel* lblPosizione; // 1-based number of the template shown, empty for a new one
    TPicture* cmdAvanti;
    TPicture* cmdUltimo;
    QFrame* shpRiepiloghi;
    TPicture* cmdEsporta;
    QFrame* shpEsci;
    TPicture* cmdGuida;
    TPicture* cmdEsci;

    // Content: the two header fields and the rows.
    QFrame* shpSezione01;
    QLabel* titCampo01;
    TPicture* icoCodice;
    TEdit* txtAnalisi;
    QLabel* titCampo02;
    TPicture* icoCampione;
    TEdit* txtCampione;

    QWidget* panParametri;
    QWidget* panPag01; // rows 1 to 15
    QWidget* panPag02; // rows 16 to 30
    QPushButton* btnIndietro;
    QLabel* lblPag;
    QPushButton* btnAvanti;
    TEdit* txtParametro[30];
    TEdit* txtMetodo[30];
    TEdit* txtUM[30];
    TEdit* txtLimite[30];

    // Hidden attachment labels (paths, then descriptions).
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;

    QFrame* shpInfo;
    QLabel* panInfo; // status text

    // The page of rows shown, 1 or 2.
    int pagina() const { return m_pagina; }

    // Loads a stored template (10868 bytes) shown as record n; the search list loads a
    // double-clicked template through it. The page shown does not change.
    void CaricaScheda(const char* record, qint64 n);

    // Blank card on page 1, focus on the name; the archive is not touched.
    void subNuovoRecord();

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnAvantiClick();
    void btnIndietroClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    void buildToolbar();
    void buildHeader();
    void buildRows();
    void buildPage(QWidget* page, int firstRow, int firstTitle);
    void wireEdits();
    void showPage(int page);

    QFrame* toolbarBox(const QString& name, int x, int width);
    QWidget* m_toolbar = nullptr; // the strip holding the commands
    TPicture* picture(QFrame* box, const QString& name, const QString& svg, int x);
    TPicture* pictureButton(QFrame* box, const QString& name, const QString& svg, const QString& words, int x);

    std::unique_ptr<CardProtocol> m_protocol;
    int m_pagina = 1;
};

extern TfrmParametri* frmParametri;
