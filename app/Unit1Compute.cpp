// The Compute command and the two save commands of the main window.
#include "app/Unit1.h"

void TForm1::BitBtn1Click() {}
void TForm1::BitBtn2Click() { StopRequested = true; }
void TForm1::Uloi1Click() {}
void TForm1::Uloihodnotygrafu1Click() {}
