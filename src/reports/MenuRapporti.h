#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// The year prompt of the test reports: names the yearly archive and opens the report window.
class TfrmMenuRapporti : public TForm {
    Q_OBJECT
public:
    explicit TfrmMenuRapporti(QWidget* owner);

    QLabel* lblInfo;
    QLabel* intAnnoPreventivi;
    QLabel* titAnnoPreventivi;
    TEdit* txtAnnoPreventivi;
    QPushButton* btnApriPreventivi;
    TPicture* imgGuida;
    TPicture* imgEsci;
    QLabel* lblMemory; // hidden: "avvio" or "rapporti", where closing goes
    TPicture* imgTitolo;
    TPicture* icoLogo01;
    TPicture* icoLogo02;
    TPicture* icoLogo03;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
    void txtAnnoPreventiviKeyDown(int& key, QString& keyChar);
    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();
};

extern TfrmMenuRapporti* frmMenuRapporti;
