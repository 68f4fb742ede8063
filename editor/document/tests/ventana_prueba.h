#pragma once
// A document with its view and control, as the editor's window holds them, for the document's
// tests; commands it would post to the main window are kept instead.

#include "document/QNEditorDoc.h"
#include "resources/recursos.h"
#include "testsupport/environment.h"
#include "view/QNEditorView.h"

#include <QByteArray>
#include <QFile>

#include <memory>
#include <optional>
#include <vector>

class CDocPrueba : public CQNEditorDoc {
public:
    int ArchivoEnUso(const QString& strRuta) override {
        return m_nEnUso ? *m_nEnUso : CQNEditorDoc::ArchivoEnUso(strRuta);
    }
    void PublicarComando(UINT nID) override { m_publicados.push_back(nID); }
    void AlGuardarDocumento(const QString& strRuta) override { m_notificados.push_back(strRuta); }

    std::optional<int> m_nEnUso;  // forces what ArchivoEnUso finds
    std::vector<UINT> m_publicados;
    std::vector<QString> m_notificados;
};

struct Ventana {
    Ventana() {
        RegistrarRecursos();
        doc.m_bAutoDelete = FALSE;
        vista = std::make_unique<CQNEditorView>();
        doc.AddView(vista.get());
    }
    ter::HWND te() const { return vista->GetTe(); }
    // Opens as the document template does: the path becomes the document's on success.
    BOOL Abrir(const QString& strRuta) {
        if (!doc.OnOpenDocument(strRuta)) return FALSE;
        doc.SetPathName(strRuta, FALSE);
        return TRUE;
    }
    void Escribir(const QString& strTexto) { ter::TerInsertText(te(), strTexto, FALSE); }
    // The control's whole document as RTF.
    QByteArray RTF() const {
        ter::SetTerSaveFormat(te(), ter::SAVE_RTF);
        long nLargo = 0;
        ter::HGLOBAL hBloque = ter::TerSaveToMemory(te(), &nLargo);
        QByteArray bytes(static_cast<const char*>(ter::GlobalLock(hBloque)), nLargo);
        ter::GlobalUnlock(hBloque);
        ter::GlobalFree(hBloque);
        ter::SetTerSaveFormat(te(), ter::SAVE_DEFAULT);
        return bytes;
    }

    CDocPrueba doc;
    std::unique_ptr<CQNEditorView> vista;
};
