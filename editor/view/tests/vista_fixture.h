#pragma once
// A view on a test document, with the screen width it is told and a record of the links it was
// asked to follow.

#include "app/ajustes.h"
#include "resources/recursos.h"
#include "testsupport/documento_prueba.h"
#include "view/QNEditorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CVistaPrueba : public CQNEditorView {
public:
    BOOL SeguirHipervinculo(const QString& strDestino, const QString& strTexto) override {
        m_enlaces.emplace_back(strDestino, strTexto);
        return TRUE;
    }

    int m_nAncho = 1024;
    std::vector<std::pair<QString, QString>> m_enlaces;

protected:
    int AnchoPantalla() const override { return m_nAncho; }
};

class VistaTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistrarRecursos();
        for (const char* nombre : {"Zoom", "Vista", "Autocorregir"})
            CAjustes::Borrar(kSeccionConfiguracion, QString::fromUtf8(nombre));
        m_pVista->resize(800, 600);
        m_pDoc->AddView(m_pVista.get());
    }

    ter::HWND te() const { return m_pVista->GetTe(); }

    // The control's whole text in Windows-1252, paragraphs ending in CR LF.
    std::string texto() { return texto(te()); }
    static std::string texto(ter::HWND hTe) {
        ter::TerSelectRange(hTe, 0, ter::kAbsoluteColumn, ter::kEndOfText, ter::kAbsoluteColumn,
                            FALSE);
        long nLongitud = 0;
        std::string resultado;
        if (ter::HGLOBAL h = ter::GetTerSelectedText(hTe, &nLongitud)) {
            resultado = static_cast<const char*>(ter::GlobalLock(h));
            ter::GlobalUnlock(h);
            ter::GlobalFree(h);
        }
        ter::TerDeselect(hTe, FALSE);
        return resultado;
    }
    void escribir(const QString& strTexto) {
        ASSERT_TRUE(ter::TerInsertText(te(), strTexto, FALSE));
    }

    // The document goes after the view, which leaves it on destruction.
    std::unique_ptr<CDocumentoPrueba> m_pDoc = std::make_unique<CDocumentoPrueba>();
    std::unique_ptr<CVistaPrueba> m_pVista = std::make_unique<CVistaPrueba>();
};
