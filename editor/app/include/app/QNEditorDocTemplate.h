#pragma once
// A document template that borrows the menu, and then the accelerators, of a second resource
// when its own resource has none.

#include "framework/doctemplate.h"

class CQNEditorDocTemplate : public framework::CMultiDocTemplate {
public:
    CQNEditorDocTemplate(UINT nIDResource, UINT nIDMenuResource, DocumentFactory document,
                         FrameFactory frame, ViewFactory view);
};

// The document manager; its file dialog is the program's own: one filter per document template,
// then (to open) Word, backups, every editor file and the installed text converters, and all
// files last.
class CGestorDocumentos : public framework::CDocManager {
public:
    BOOL DoPromptFileName(QString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          framework::CDocTemplate* pTemplate) override;

    // The installed text converters' filters, "name|pattern|name|pattern...".
    static QString FiltrosConvertidores();

    // The folder a file dialog starts in; `bEnInicial` is the initial-folder flag.
    static QString CarpetaInicial(bool bEnInicial, const QString& strPropuesto);

private:
    static QString s_strUltimaCarpeta;  // where the last confirmed dialog's file was
};
