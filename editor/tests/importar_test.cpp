// Foreign files opened with File Open through the suite's own converter, registered as its
// installer does, next to a registration whose library cannot serve.

#include "app/QNEditor.h"
#include "app/ajustes.h"
#include "app/carpetas.h"
#include "app_prueba.h"
#include "base/cp1252.h"
#include "converters/convertidores.h"
#include "dialogs/HipervinculoDlg.h"
#include "editor/ClasesEditor.h"
#include "framework/document.h"
#include "framework/interaction.h"
#include "registry/registry.h"
#include "ter/ter.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"
#include "view/QNEditorView.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

using namespace framework;

namespace {

void Registrar(const QString& subclave, const QString& nombre, const QString& ext,
               const QString& ruta) {
    auto clave = registry::RegKey::create(
        registry::Hive::LocalMachine,
        QString::fromLatin1(converters::kClaveImportar) + u'\\' + subclave);
    clave.setString(QStringLiteral("Name"), nombre);
    clave.setString(QStringLiteral("Extensions"), ext);
    clave.setString(QStringLiteral("Path"), ruta);
}

class Importar : public testing::Test {
protected:
    void SetUp() override {
        CAjustes::EscribirTexto(QStringLiteral("Configuración"),
                                QStringLiteral("Mostrar Sugerencias"), kValorNo);
        CCarpetas::SetDirAplicacion(m_entorno.root() + "/aplicacion/");
        QDir().mkpath(m_entorno.root() + "/aplicacion");
        ASSERT_TRUE(testsupport::writeFile(Ruta("roto.so"), "no es una biblioteca"));
        Registrar("roto", "Roto", "doc", Ruta("roto.so"));
        Registrar("qnconvtexto", QStringLiteral("Texto y HTML"), "txt htm html",
                  QStringLiteral(QN_CONVERTIDOR_TEXTO));
        ASSERT_TRUE(m_app.InitInstance());
        QCoreApplication::processEvents();
    }
    void TearDown() override { m_app.ExitInstance(); }
    QString Ruta(const QString& nombre) const { return m_entorno.root() + u'/' + nombre; }

    // File Open with `archivo` chosen in the dialog; the dialog's filters come back.
    QStringList Abrir(const QString& archivo) {
        QStringList filtros;
        m_responder.answerDialog([&](QDialog& d) {
            auto& f = static_cast<QFileDialog&>(d);
            filtros = f.nameFilters();
            f.selectFile(archivo);
            return IDOK;
        });
        m_app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr);
        return filtros;
    }
    // The active document's text, when the active document is the file.
    QString TextoDe(const QString& archivo) {
        CDocument* doc = m_app.m_pMainWnd->GetActiveDocument();
        if (!doc || QFileInfo(doc->GetPathName()) != QFileInfo(archivo)) return QString();
        auto* vista = static_cast<CQNEditorView*>(doc->views().front());
        ter::HWND te = vista->GetTe();
        long linea = 0;
        int columna = 0;
        ter::TerPosToLineCol(te, ter::GetTerTextLength(te), &linea, &columna);
        ter::TerSelectRange(te, 0, 0, linea, columna, FALSE);
        long largo = 0;
        ter::HGLOBAL bloque = ter::GetTerSelectedText(te, &largo);
        const QString texto = cp1252::decode(static_cast<const char*>(ter::GlobalLock(bloque)));
        ter::GlobalUnlock(bloque);
        ter::GlobalFree(bloque);
        return texto;
    }

    testsupport::TempEnvironment m_entorno;
    testsupport::ScriptedResponder m_responder;
    CAppDePrueba m_app;
};

}  // namespace

TEST_F(Importar, TextoYHTMLSeAbrenConElConvertidorDeLaLista) {
    EXPECT_EQ(m_app.m_convertidor.m_nombres, QStringList{QStringLiteral("Texto y HTML")});
    EXPECT_TRUE(testsupport::readFile(CCarpetas::RutaBitacora())
                    .contains("CargarConvertidores: convertidor omitido: Roto"));

    const QString txt = Ruta("carta.txt");
    ASSERT_TRUE(testsupport::writeFile(txt, "Se\xf1or director:\r\nAtentamente"));
    const QStringList filtros = Abrir(txt);
    EXPECT_TRUE(filtros.contains(QStringLiteral("Texto y HTML (*.txt *.htm *.html)")))
        << qPrintable(filtros.join(u'\n'));
    EXPECT_TRUE(TextoDe(txt).contains(QString::fromUtf8("Señor director:")))
        << qPrintable(TextoDe(txt));

    const QString html = Ruta("aviso.html");
    ASSERT_TRUE(
        testsupport::writeFile(html, "<html><body><p>Aviso <b>urgente</b></p></body></html>"));
    Abrir(html);
    EXPECT_TRUE(TextoDe(html).contains(QStringLiteral("Aviso urgente")))
        << qPrintable(TextoDe(html));
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(Importar, UnArchivoQueElConvertidorNoReconoceSeRechaza) {
    const QString binario = Ruta("foto.txt");
    ASSERT_TRUE(testsupport::writeFile(binario, QByteArray("\x89PNG\0\0\0", 8)));
    m_responder.answerMessagesAlways(IDOK);
    Abrir(binario);
    ASSERT_FALSE(m_responder.messageTexts().isEmpty());
    EXPECT_EQ(m_responder.messageTexts().first(),
              QString::fromUtf8("La extensión \"txt\" no es permitida.\n\nLos documentos del "
                                "QNEditor sólo pueden tener la extensión \"dqn\" o \"rtf\"."));
    CDocument* doc = m_app.m_pMainWnd->GetActiveDocument();
    EXPECT_TRUE(!doc || QFileInfo(doc->GetPathName()) != QFileInfo(binario));
}

// The hyperlink dialog's file button offers the converters' types as File Open does.
TEST_F(Importar, ElArchivoDelHipervinculoOfreceLosTiposDeLosConvertidores) {
    ASSERT_TRUE(ter::TerRegisterClass());
    ter::HWND hTe =
        ter::CreateTerWindow(ter::kTerClassName, ter::kTerWindowStyle, nullptr, ter::kFirstPaneId);
    ASSERT_NE(hTe, nullptr);
    CHipervinculoDlg d;
    d.m_hWndTer = hTe;
    ASSERT_TRUE(d.OnInitDialog());
    QStringList filtros;
    m_responder.answerDialog([&](QDialog& dlg) {
        filtros = static_cast<QFileDialog&>(dlg).nameFilters();
        return int{IDCANCEL};
    });
    d.m_paginaWeb.m_btnArchivo->click();
    EXPECT_EQ(filtros.join(u'|').toStdString(),
              "Todos los archivos QNEditor (*.dqn *.rtf *.docx)|Texto y HTML (*.txt *.htm *.html)|"
              "Todos (*.*)");
    ter::DestroyTerWindow(hTe);
}
