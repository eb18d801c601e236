// The program's entry: the toolkit's main with the application object.
#include "app/app.h"

wxIMPLEMENT_APP(vx::RealApp);
