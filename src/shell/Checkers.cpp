#include "shell/Checkers.h"

#include <QString>

void OpenFiscalCodeChecker(QWidget*, const QString&) {}
void OpenVatChecker(QWidget*, const QString&) {}
void OpenCardChecker(QWidget*, const QString&) {}
void OpenIbanChecker(QWidget*, const QString&) {}
