#pragma once
// The window of the test client over a server that the test's own bus starts: the class of the
// editor registered with the server the test names, the sample files in a temporary folder of
// the test's own, the boxes answered by the test.

#include "automation/editor.h"
#include "com/class_registry.h"
#include "comtest/Principal.h"
#include "forms/controls.h"
#include "forms/runtime.h"
#include "testsupport/private_bus.h"
#include "testsupport/responder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

class VentanaPrueba : public ::testing::Test {
protected:
    // The server the bus starts for the editor's class.
    virtual QString Servidor() const = 0;

    void SetUp() override {
        // The window's sample paths are in the temporary folder.
        const QString temporal = QDir::homePath() + QStringLiteral("/tmp");
        QDir().mkpath(temporal);
        qputenv("TMPDIR", QFile::encodeName(temporal));
        ASSERT_TRUE(com::registerLocalClass({automation::CLSID_Documento,
                                             QStringLiteral("Documento"),
                                             QString::fromLatin1(automation::kProgIdDocumento),
                                             Servidor(),
                                             automation::APPID_QNEditor,
                                             {}}));
        ASSERT_TRUE(testsupport::startPrivateBus());
        IniciarAplicacion();
        ventana = std::make_unique<Principal>();
    }

    void TearDown() override {
        ventana.reset();
        const uint pid = Pid();
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
        testsupport::waitFor([] { return !ServidorCorriendo(); });
    }

    static bool ServidorCorriendo() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QString::fromLatin1(automation::kProgIdDocumento));
    }
    static uint Pid() {
        if (!ServidorCorriendo()) return 0;
        return QDBusConnection::sessionBus().interface()->servicePid(
            QString::fromLatin1(automation::kProgIdDocumento));
    }

    static QString Temporal(const char* archivo) {
        return QDir::temp().filePath(QString::fromUtf8(archivo));
    }

    QStringList Notificaciones() const {
        QStringList lineas;
        for (int i = 0; i < ventana->lbNotif->ListCount(); ++i) lineas << ventana->lbNotif->List(i);
        return lineas;
    }

    // Runs `accion` once, after the window has listed a line that starts with `inicio`: the
    // moment a button's call is still pending or its wait has begun.
    void AlNotificar(const QString& inicio, std::function<void()> accion) {
        auto hecho = std::make_shared<bool>(false);
        QObject::connect(ventana->lbNotif->model(), &QAbstractItemModel::rowsInserted,
                         ventana.get(), [this, inicio, accion, hecho](const QModelIndex&, int f) {
                             if (*hecho || !ventana->lbNotif->List(f).startsWith(inicio)) return;
                             *hecho = true;
                             QTimer::singleShot(0, ventana.get(), accion);
                         });
    }

    // The editor dies while "Elaborar Documento" waits for the close: the button ends with a
    // clear error instead of waiting for ever, makes no more calls, and lets the object go.
    void ElaborarConElEditorMatado() {
        AlNotificar(QStringLiteral("Guardó"), [] { ::kill(static_cast<pid_t>(Pid()), SIGKILL); });
        respuestas.answerMessage(forms::vbOK);
        ventana->cmdElaborarDocumento->click();
        ASSERT_EQ(respuestas.messageTexts().size(), 1);
        EXPECT_TRUE(respuestas.messageTexts()[0].startsWith(
            QStringLiteral("No se pudo completar la llamada al QNEditor.")));
        EXPECT_EQ(respuestas.messages()[0].type & 0xF0, unsigned(forms::vbCritical));
        EXPECT_FALSE(Notificaciones().contains(QStringLiteral("¡Terminó de resolver machote!")));
        EXPECT_FALSE(ventana->m_objEditor);
    }

    testsupport::ScriptedResponder respuestas;
    std::unique_ptr<Principal> ventana;
};

// Texts as text in the tests' failure reports.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
