#pragma once
// The classes the editor's start-up creates: main frame, document windows, document and view,
// and the splash.

#include "app/QNEditor.h"

CClasesEditor ClasesDelEditor();
