#pragma once
// The scalar and handle types of the editing control's entry points.

#include "base/windows_types.h"

#include <cstddef>
#include <cstdint>

class QPainter;
class QWidget;

namespace ter {

class TerWindow;

// Opaque handle of one control window. Entry points check it: a handle that is not a live control
// makes them fail rather than touch freed memory.
using HWND = TerWindow*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// The device a page is printed on: a painter already begun on the printer, PDF or image.
using HDC = QPainter*;

// Host procedure installed with SetTerCallback; the control's own window procedure has the same
// shape.
using TerCallbackProc = LRESULT (*)(HWND, UINT message, WPARAM, LPARAM);
using TerWindowProcType = LRESULT (*)(HWND, UINT message, WPARAM, LPARAM);

// Movable global memory blocks, the unit of the control's memory transfer. The receiver of a
// block frees it with GlobalFree.
using HGLOBAL = struct GlobalBlock*;
HGLOBAL GlobalAlloc(std::size_t size);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // nullptr on success, as the system's own

struct RECT {
    LONG left, top, right, bottom;
};

}  // namespace ter
