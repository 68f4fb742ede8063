#pragma once
// The document window: always maximised inside the main frame, and shown without the flicker
// of a restored frame being maximised.

#include "framework/frame.h"

class CChildFrame : public framework::CMDIChildWnd {
public:
    BOOL PreCreateWindow(framework::CREATESTRUCT& cs) override;
    // The display state asked for is ignored: document windows are always maximised.
    void ActivateFrame(int nCmdShow = -1) override;
};
