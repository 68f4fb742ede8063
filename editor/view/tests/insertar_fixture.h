#pragma once
// The insert, hyperlink, export and review commands' tests: the view's commands as the frame
// routes them, with the file dialogs answered and the desktop's opener replaced, so that no
// program is started.

#include "comandos_fixture.h"
#include "shell/open.h"

#include <QFileDialog>
#include <QHash>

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

class InsertarFixture : public ComandosTest {
protected:
    // The next file dialog chooses `strRuta`, or is cancelled for an empty path.
    void elegirArchivo(const QString& strRuta) {
        m_respuestas.answerDialog([strRuta](QDialog& d) {
            if (strRuta.isEmpty()) return int{framework::IDCANCEL};
            static_cast<QFileDialog&>(d).selectFile(strRuta);
            return int{framework::IDOK};
        });
    }
    long longitud() { return ter::GetTerTextLength(te()); }

    COpenerPrueba m_opener;
};
