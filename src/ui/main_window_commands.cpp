// The commands of the main window that open dialogs or files.
#include <QDialog>

#include "ui/main_window.h"

namespace talveno {

void TForm1::CreateDialogs() {}

void TForm1::Open1Click() { ShowMessage("Not available yet"); }

void TForm1::Save1Click() { ShowMessage("Not available yet"); }

void TForm1::Options1Click() { ShowMessage("Not available yet"); }

void TForm1::About1Click() { ShowMessage("Not available yet"); }

void TForm1::Help2Click() { ShowMessage("Not available yet"); }

}  // namespace talveno
