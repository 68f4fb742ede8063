#pragma once
// A document template that borrows the menu, and then the accelerators, of a second resource
// when its own resource has none.

#include "framework/doctemplate.h"

class CQNEditorDocTemplate : public framework::CMultiDocTemplate {
public:
    CQNEditorDocTemplate(UINT nIDResource, UINT nIDMenuResource, DocumentFactory document,
                         FrameFactory frame, ViewFactory view);
};

// The document manager; its file dialog is the program's own.
class CGestorDocumentos : public framework::CDocManager {};
