#include "shell/open.h"

#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <map>

namespace {

// Answers the association queries from a table and records them; starts nothing.
class OpenerPrueba : public shell::Opener {
public:
    OpenerPrueba() { m_previo = install(this); }
    ~OpenerPrueba() override { install(m_previo); }
    QString defaultApplication(const QString& mimeType) override {
        m_consultas << mimeType;
        const auto it = m_programas.find(mimeType);
        return it == m_programas.end() ? QString() : it->second;
    }
    std::map<QString, QString> m_programas;
    QStringList m_consultas;

private:
    Opener* m_previo;
};

TEST(Abrir, ElProgramaSeBuscaPorEsquemaOTipoDeArchivo) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("carta.pdf"));
    ASSERT_TRUE(testsupport::writeFile(pdf, "%PDF-1.4\n"));
    OpenerPrueba opener;
    opener.m_programas = {{QStringLiteral("x-scheme-handler/http"), QStringLiteral("web.desktop")},
                          {QStringLiteral("application/pdf"), QStringLiteral("pdf.desktop")},
                          {QStringLiteral("text/html"), QStringLiteral("navegador.desktop")}};
    struct Caso {
        QString destino;
        QString consulta;  // empty: nothing to ask
        QString programa;
    };
    const Caso casos[] = {
        {QStringLiteral("http://ejemplo.org/a?b=1"), QStringLiteral("x-scheme-handler/http"),
         QStringLiteral("web.desktop")},
        {QStringLiteral("MAILTO:ana@ejemplo.org"), QStringLiteral("x-scheme-handler/mailto"), {}},
        {u'"' + pdf + u'"', QStringLiteral("application/pdf"), QStringLiteral("pdf.desktop")},
        {pdf, QStringLiteral("application/pdf"), QStringLiteral("pdf.desktop")},
        {QUrl::fromLocalFile(pdf).toString(), QStringLiteral("application/pdf"),
         QStringLiteral("pdf.desktop")},
        {u'"' + dir.filePath(QStringLiteral("falta.pdf")) + u'"', {}, {}},
        {QStringLiteral("www.ejemplo.org"), {}, {}},
    };
    for (const Caso& c : casos) {
        opener.m_consultas.clear();
        EXPECT_EQ(shell::FindExecutable(c.destino), c.programa) << c.destino.toStdString();
        EXPECT_EQ(opener.m_consultas,
                  c.consulta.isEmpty() ? QStringList() : QStringList{c.consulta})
            << c.destino.toStdString();
    }
    EXPECT_EQ(shell::FindWebBrowser(), QStringLiteral("navegador.desktop"));
}

// The desktop's own opener starts the program of a desktop entry with the target's path.
TEST(Abrir, UnaEntradaDeEscritorioRecibeLaRutaSinComillas) {
    testsupport::TempEnvironment entorno;
    const QString salida = entorno.root() + QStringLiteral("/argumentos.txt");
    const QString guion = entorno.root() + QStringLiteral("/visor.sh");
    ASSERT_TRUE(testsupport::writeFile(
        guion,
        QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > \"%1.tmp\" && mv \"%1.tmp\" \"%1\"\n")
            .arg(salida)
            .toUtf8()));
    QFile(guion).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(testsupport::writeFile(
        entorno.dataHome() + QStringLiteral("/applications/visor.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Visor\nExec=%1 --ver %U %i\n")
            .arg(guion)
            .toUtf8()));
    const QString archivo = entorno.root() + QStringLiteral("/con espacio.pdf");

    EXPECT_FALSE(shell::ShellExecuteOpen(QStringLiteral("no-existe.desktop"), archivo));
    EXPECT_FALSE(shell::ShellExecuteOpen(QStringLiteral("visor.desktop"), "--ver-todo"))
        << "a target that reads as an option is not handed over";
    ASSERT_TRUE(shell::ShellExecuteOpen(QStringLiteral("visor.desktop"), u'"' + archivo + u'"'));
    QDeadlineTimer limite(10000);
    while (!QFileInfo::exists(salida) && !limite.hasExpired()) QThread::msleep(20);
    EXPECT_EQ(testsupport::readFile(salida), ("--ver|" + archivo + "|").toUtf8());
}

}  // namespace
