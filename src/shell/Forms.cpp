/*
 * Hands each global window pointer to Application::CreateForm in one fixed order, so the windows
 * are created in that order. The window globals shown in the shell files start as nullptr in their
 * own files. Windows that use another window's global, such as the password change window reaching
 * the login window, rely on that window being listed.
 */
#include "shell/Forms.h"

#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "platform/Application.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/ExpRapporti.h"
#include "report_outputs/NonConsegnati.h"
#include "report_outputs/StampaRap.h"
#include "report_outputs/TrovaRapporti.h"
#include "reports/MenuRapporti.h"
#include "reports/Logo.h"
#include "reports/Numerazione.h"
#include "reports/Rapporti.h"
#include "shell/Calendario.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "templates/AnteprimaPar.h"
#include "templates/ExpParametri.h"
#include "templates/ImportaParametri.h"
#include "templates/Parametri.h"
#include "templates/StampaPar.h"
#include "templates/TrovaParametri.h"

// Windows join this list in their place as they are built; the order is the
// creation order (the login window first: it becomes the main window).
void RegisterForms()
{
    // The close handler of frmCambiaPassword uses frmPassword, which is the first entry here.
    Application::CreateForm(frmPassword); // 1
    Application::CreateForm(frmAvvio); // 2
    Application::CreateForm(frmCambiaPassword); // 3
    // ApriGuida builds and deletes its own help window, so frmGuida is a separate, registered
    // instance.
    Application::CreateForm(frmGuida); // 4
    Application::CreateForm(frmInfo); // 5
    Application::CreateForm(frmSplash); // 6
    Application::CreateForm(frmParametri); // 7
    Application::CreateForm(frmAllegaCartella); // 8
    Application::CreateForm(frmTrovaParametri); // 9
    Application::CreateForm(frmExpParametri); // 10
    Application::CreateForm(frmAnteprimaPar); // 11
    Application::CreateForm(frmStampaPar); // 12
    Application::CreateForm(frmClienti); // 13
    // The four checkers are registered here, but the Open functions in Checkers.cpp create and
    // delete their own instance on each call without using these globals.
    Application::CreateForm(frmCodFisc); // 14
    Application::CreateForm(frmPartitaIva); // 15
    Application::CreateForm(frmCarta); // 16
    Application::CreateForm(frmIban); // 17
    Application::CreateForm(frmRicontatta); // 18
    Application::CreateForm(frmTrovaClienti); // 19
    Application::CreateForm(frmExpClienti); // 20
    Application::CreateForm(frmMenuRapporti); // 21
    Application::CreateForm(frmRapporti); // 22
    Application::CreateForm(frmNumerazione); // 23
    Application::CreateForm(frmCalendario); // 24
    Application::CreateForm(frmImportaParametri); // 25
    Application::CreateForm(frmExpRapporti); // 26
    Application::CreateForm(frmNonConsegnati); // 27
    Application::CreateForm(frmTrovaRapporti); // 28
    Application::CreateForm(frmLogo); // 29
    Application::CreateForm(frmAnteprimaRap); // 30
    Application::CreateForm(frmStampaRap); // 31
}
