#pragma once
// The editor's application as the start-up tests run it: no splash, no logo, no other instance
// looked for and no registration of its servers, so that each test owns its process.

#include "app/QNEditor.h"
#include "editor/ClasesEditor.h"

#include <utility>

class CAppDePrueba : public CQNEditorApp {
public:
    explicit CAppDePrueba(CClasesEditor clases = ClasesSinIntro())
        : CQNEditorApp(std::move(clases)) {}

    // The start-up's classes without the splash.
    static CClasesEditor ClasesSinIntro() {
        CClasesEditor c = ClasesDelEditor();
        c.intro = nullptr;
        c.refrescarIntro = nullptr;
        return c;
    }

private:
    QStringList Parametros() override { return {QStringLiteral("/nologo")}; }
    bool BuscarOtraInstancia(const CQNEditorCommandLineInfo&) override { return false; }
    void RegistrarServidor() override {}
    void ActualizarRegistroAutomatizacion() override {}
};
