// comtest_captura: the picture of the window after a run against the editor, for the
// documentation.
//   comtest_captura --registrar QNEDITOR   registers the editor's class (before the bus starts)
//   comtest_captura ARCHIVO.png            runs the buttons and writes the picture
// The run makes a document, saves it in two formats, makes one from a template while the
// window waits for its close, and writes the header sample; none of them shows a box.

#include "automation/editor.h"
#include "com/class_registry.h"
#include "comtest/Principal.h"
#include "forms/controls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <csignal>

namespace {

int Registrar(const QString& editor) {
    return com::registerLocalClass({automation::CLSID_Documento,
                                    QStringLiteral("Documento"),
                                    QString::fromLatin1(automation::kProgIdDocumento),
                                    editor,
                                    automation::APPID_QNEditor,
                                    {}})
               ? 0
               : 1;
}

void EscribirMachote(const QString& ruta) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard Machote de prueba\par})");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--registrar")) return Registrar(args[2]);
    if (args.size() != 2) {
        QTextStream(stderr) << "Uso: comtest_captura [--registrar QNEDITOR] ARCHIVO.png"
                            << Qt::endl;
        return 2;
    }
    IniciarAplicacion();
    Principal ventana;
    ventana.resize(1280, 720);
    ventana.show();
    const QString machote = QDir::temp().filePath(QStringLiteral("Machote.rtf"));
    EscribirMachote(machote);
    ventana.txtMachote->SetText(machote);
    ventana.txtConexion->SetText(QString());

    ventana.cmdCrearDoc->click();
    ventana.cmdGuardarComo->click();
    ventana.cmdGuardarComoRTF->click();
    // The made document is closed from the window once the editor has saved it.
    QObject::connect(
        ventana.lbNotif->model(), &QAbstractItemModel::rowsInserted, &ventana,
        [&ventana](const QModelIndex&, int fila) {
            if (ventana.lbNotif->List(fila).startsWith(
                    QStringLiteral("Guardó: ") + QDir::tempPath() + QStringLiteral("/Documento")))
                QTimer::singleShot(0, ventana.cmdCerrarDoc, &QPushButton::click);
        });
    ventana.cmdElaborarDocumento->click();
    ventana.cmdEncabezado->click();
    // The header's document closes once the window has let it go.
    QDeadlineTimer plazo(10000);
    while (!ventana.lbNotif->List(ventana.lbNotif->ListCount() - 1)
                .startsWith(QStringLiteral("Usuario")) &&
           !plazo.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const bool bien = ventana.grab().save(args[1]);
    // The run's editor showed its window, so it stays after its last object: it ends with the
    // run.
    if (const uint pid = QDBusConnection::sessionBus().interface()->servicePid(
            QString::fromLatin1(automation::kProgIdDocumento)))
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    QTextStream(stdout) << args[1] << (bien ? "" : " (no se pudo guardar)") << Qt::endl;
    return bien ? 0 : 1;
}
