#pragma once
// A view whose commands are run and queried through the command routing, with the interaction
// service answered by the test and the desktop's opener replaced, so that nothing is started.

#include "shell/open.h"
#include "testsupport/responder.h"
#include "vista_fixture.h"

#include <QFileDialog>

#include <utility>
#include <vector>

// Records what would have reached the desktop; the associations are the test's.
class COpenerPrueba : public shell::Opener {
public:
    COpenerPrueba() { m_pPrevio = install(this); }
    ~COpenerPrueba() override { install(m_pPrevio); }
    COpenerPrueba(const COpenerPrueba&) = delete;
    COpenerPrueba& operator=(const COpenerPrueba&) = delete;

    QString defaultApplication(const QString& mimeType) override {
        return m_programas.value(mimeType);
    }
    bool launch(const QString& program, const QString& argument) override {
        m_lanzados.emplace_back(program, argument);
        return m_bLanzar;
    }
    bool composeMail(const QString& mailto) override {
        m_correos << mailto;
        return m_bCorreo;
    }

    QHash<QString, QString> m_programas;
    bool m_bLanzar = true;
    bool m_bCorreo = true;
    std::vector<std::pair<QString, QString>> m_lanzados;
    QStringList m_correos;

private:
    Opener* m_pPrevio;
};

class ComandosInsertarTest : public VistaTest {
protected:
    void ejecutar(UINT nId) {
        EXPECT_TRUE(m_pVista->OnCmdMsg(nId, framework::CN_COMMAND, nullptr)) << nId;
    }
    framework::CCmdUI estado(UINT nId) {
        framework::CCmdUI ui(nId);
        m_pVista->OnCmdMsg(nId, framework::CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
    bool habilitado(UINT nId) { return estado(nId).m_enabled.value_or(false); }
    bool marcado(UINT nId) { return estado(nId).m_checked.value_or(0) != 0; }
    // The next file dialog chooses `strRuta`, or is cancelled for an empty path.
    void elegirArchivo(const QString& strRuta) {
        m_responder.answerDialog([strRuta](QDialog& d) {
            if (strRuta.isEmpty()) return int{framework::IDCANCEL};
            static_cast<QFileDialog&>(d).selectFile(strRuta);
            return int{framework::IDOK};
        });
    }
    long longitud() { return ter::GetTerTextLength(te()); }

    testsupport::ScriptedResponder m_responder;
    COpenerPrueba m_opener;
};
