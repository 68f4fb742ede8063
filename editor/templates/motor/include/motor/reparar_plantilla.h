#pragma once
// The check and repair of a template in place: text frames moved off the left page edge,
// conditional sections numbered 1, 2, 3 ... in document order with the digits of their marker
// texts to match, markers outside any section and sections without an end reported, braces
// stripped from field names. Interactive, it reports what it found in message boxes; otherwise
// it shows nothing and only the result tells.

#include "base/windows_types.h"

class CQNEditorView;

// TRUE when no problem was found.
BOOL RepararPlantilla(CQNEditorView& vista, BOOL bInteractivo);
