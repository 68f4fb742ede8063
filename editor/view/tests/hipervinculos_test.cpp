// Hyperlinks: each kind of target written with the dialog, read back from the control and
// followed; the desktop's opener is the test's, so no program is started.

#include "insertar_fixture.h"

#include "dialogs/HipervinculoDlg.h"
#include "dialogs/HistorialWeb.h"
#include "framework/app.h"
#include "framework/doctemplate.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// A template that records the files it is asked to open.
class CPlantillaPrueba : public framework::CDocTemplate {
public:
    CPlantillaPrueba(UINT nId, QStringList* pAbiertos)
        : CDocTemplate(nId, nullptr, nullptr, nullptr), m_pAbiertos(pAbiertos) {}
    framework::CDocument* OpenDocumentFile(const QString& path, BOOL) override {
        *m_pAbiertos << QStringLiteral("%1:%2").arg(GetResourceID()).arg(path);
        return nullptr;
    }
    QStringList* m_pAbiertos;
};

class HipervinculosTest : public InsertarFixture {
protected:
    void SetUp() override {
        InsertarFixture::SetUp();
        m_app.AddDocTemplate(new CPlantillaPrueba(IDR_QNEDITTYPE, &m_abiertos));
        m_app.AddDocTemplate(new CPlantillaPrueba(IDR_RTFTYPE, &m_abiertos));
    }
    // Runs the hyperlink command with `llenar` working the dialog, then pressing OK.
    void hipervinculo(std::function<void(CHipervinculoDlg&)> llenar) {
        m_respuestas.answerDialog([llenar](QDialog& d) {
            auto& dlg = dynamic_cast<CHipervinculoDlg&>(d);
            llenar(dlg);
            dlg.OnOK();
            return dlg.result();
        });
        ejecutar(ID_HIPERVINCULO);
    }
    // The link at the caret: its text and target.
    std::pair<QString, QString> vinculo() {
        char szTexto[ter::kLinkBufferSize] = {};
        char szDestino[ter::kLinkBufferSize] = {};
        if (!ter::GetTerLinkInfo(te(), szTexto, szDestino, 0)) return {};
        return {QString::fromLatin1(szTexto), QString::fromLatin1(szDestino)};
    }
    BOOL seguir(const QString& strDestino) {
        return m_pVista->CQNEditorView::SeguirHipervinculo(strDestino, QStringLiteral("texto"));
    }
    QString documento(const char* szNombre) {
        const QString strRuta = m_dir.filePath(QString::fromLatin1(szNombre));
        QFile f(strRuta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return strRuta;
    }

    framework::CWinApp m_app{QStringLiteral("QNEditor")};
    QStringList m_abiertos;
    QTemporaryDir m_dir;
};

TEST_F(HipervinculosTest, CadaClaseDeDestinoSeEscribeYSeLee) {
    const QString strArchivo = documento("carta.dqn");
    struct Caso {
        std::function<void(CHipervinculoDlg&)> llenar;
        QString texto, destino;
    };
    const Caso casos[] = {
        {[](CHipervinculoDlg& d) { d.m_paginaWeb.m_edDireccion->setText("www."); }, "http://www.",
         "http://www."},
        {[&](CHipervinculoDlg& d) { d.m_paginaWeb.m_edDireccion->setText(strArchivo); }, strArchivo,
         u'"' + strArchivo + u'"'},
        {[](CHipervinculoDlg& d) {
             d.OnCorreo();
             d.m_paginaCorreo.m_edDireccion->setText("a");
             d.m_paginaCorreo.m_edDireccion->setText("mailto:ana@ejemplo.org");
             d.m_paginaCorreo.m_edAsunto->setText(" Informe ");
         },
         "mailto:ana@ejemplo.org", "mailto:ana@ejemplo.org?subject=Informe"},
        {[](CHipervinculoDlg& d) {
             d.OnLugar();
             d.m_paginaLugar.m_wndArbol->setCurrentItem(
                 d.m_paginaLugar.m_wndArbol->topLevelItem(0));
         },
         "Principio del documento", "#_top"},
    };
    for (const Caso& c : casos) {
        ter::SetTerCursorAbsPos(te(), longitud());
        escribir(" ");
        hipervinculo(c.llenar);
        ter::SetTerCursorAbsPos(te(), longitud() - 1);
        EXPECT_EQ(vinculo(), std::make_pair(c.texto, c.destino));
    }
    EXPECT_TRUE(ter::TerGoToBookmark(te(), "_top", FALSE)) << "OK made the start's bookmark";
}

TEST_F(HipervinculosTest, ElDialogoCambiaElVinculoDelCursor) {
    ASSERT_TRUE(ter::TerInsertLink(te(), "Sitio", "http://viejo.org", 0, FALSE));
    ter::SetTerCursorAbsPos(te(), 2);
    hipervinculo([](CHipervinculoDlg& d) {
        EXPECT_EQ(d.m_edTexto->text(), "Sitio");
        EXPECT_EQ(d.m_paginaWeb.m_edDireccion->text(), "http://viejo.org");
        d.m_paginaWeb.m_edDireccion->setText("http://nuevo.org");
        d.m_edTexto->setText("Nuevo sitio");
    });
    ter::SetTerCursorAbsPos(te(), 2);
    EXPECT_EQ(vinculo(), std::make_pair(QString("Nuevo sitio"), QString("http://nuevo.org")));
    EXPECT_EQ(texto(), "Nuevo sitio");

    // Cancel changes nothing.
    m_respuestas.answerDialog([](QDialog&) { return int{framework::IDCANCEL}; });
    ejecutar(ID_HIPERVINCULO);
    EXPECT_EQ(texto(), "Nuevo sitio");
}

TEST_F(HipervinculosTest, SeguirCorreoMarcadorYDocumentos) {
    // Mail goes to the mail program; when it cannot, the address goes on like any other target,
    // to the web browser when nothing else opens it.
    EXPECT_TRUE(seguir("MAILTO:ana@ejemplo.org"));
    EXPECT_EQ(m_opener.m_correos, QStringList{"MAILTO:ana@ejemplo.org"});
    m_opener.m_bCorreo = false;
    m_opener.m_programas["text/html"] = "navegador.desktop";
    EXPECT_TRUE(seguir("mailto:luis@ejemplo.org"));
    ASSERT_EQ(m_opener.m_lanzados.size(), 1u);
    EXPECT_EQ(m_opener.m_lanzados[0],
              std::make_pair(QString("navegador.desktop"), QString("mailto:luis@ejemplo.org")));

    escribir("Inicio del texto");
    ASSERT_TRUE(ter::TerInsertBookmark(te(), 0, 0, "_top"));
    EXPECT_TRUE(seguir("#_top"));
    EXPECT_EQ(ter::GetTerCursorAbsPos(te()), 0);

    // Documents in quotes open in the editor, through the template of their extension; the last
    // template takes any other.
    const QString strDqn = documento("CARTA.DQN");
    const QString strRtf = documento("nota.rtf");
    const QString strDoc = documento("viejo.doc");
    EXPECT_TRUE(m_respuestas.messages().empty());
    seguir(u'"' + strDqn + u'"');
    seguir(u'"' + strRtf + u'"');
    m_respuestas.answerMessage(framework::IDYES);
    seguir(u'"' + strDoc + u'"');
    EXPECT_EQ(m_abiertos,
              QStringList({QStringLiteral("129:") + strDqn, QStringLiteral("130:") + strRtf,
                           QStringLiteral("130:") + strDoc}));
    EXPECT_EQ(m_respuestas.messageTexts(),
              QStringList{QString::fromUtf8(
                  "¿Desea convertir y abrir el documento directamente en QNEditor?")});
    EXPECT_EQ(m_respuestas.messages()[0].type,
              unsigned{framework::MB_YESNO | framework::MB_ICONQUESTION});

    // Answering No, or the same path without quotes, goes to the program of the file's type.
    m_opener.m_lanzados.clear();
    m_opener.m_programas["application/msword"] = "procesador.desktop";
    m_opener.m_programas["application/x-qneditor-documento"] = "qneditor.desktop";
    m_respuestas.answerMessage(framework::IDNO);
    EXPECT_TRUE(seguir(u'"' + strDoc + u'"'));
    EXPECT_EQ(m_abiertos.size(), 3);
    ASSERT_EQ(m_opener.m_lanzados.size(), 1u);
    EXPECT_EQ(m_opener.m_lanzados[0].second, strDoc);
    EXPECT_TRUE(seguir(strDqn));
    EXPECT_EQ(m_abiertos.size(), 3) << "a path without quotes is not opened in the editor";
    EXPECT_EQ(m_opener.m_lanzados.size(), 2u);
}

TEST_F(HipervinculosTest, LoQueNoSePuedeAbrirLoDice) {
    const QString strFalta = u'"' + m_dir.filePath("falta.rtf") + u'"';
    m_respuestas.answerMessage(framework::IDOK);
    EXPECT_FALSE(seguir(strFalta));
    EXPECT_TRUE(m_abiertos.isEmpty());

    // No program for the target and no web browser.
    m_respuestas.answerMessage(framework::IDOK);
    EXPECT_FALSE(seguir("ftp://ejemplo.org/a"));
    // A program that cannot be started.
    m_opener.m_programas["x-scheme-handler/https"] = "navegador.desktop";
    m_opener.m_bLanzar = false;
    m_respuestas.answerMessage(framework::IDOK);
    EXPECT_FALSE(seguir("https://ejemplo.org"));

    EXPECT_EQ(m_respuestas.messageTexts(),
              QStringList({QString::fromUtf8("No se encontró el documento: '%1'").arg(strFalta),
                           QString::fromUtf8("No existe ninguna aplicación asociada al "
                                             "hipervínculo: ftp://ejemplo.org/a"),
                           QString::fromUtf8("No existe ninguna aplicación asociada al "
                                             "hipervínculo: https://ejemplo.org")}));
    for (const auto& m : m_respuestas.messages())
        EXPECT_EQ(m.type, unsigned{framework::MB_OK | framework::MB_ICONINFORMATION});
    EXPECT_TRUE(CHistorialWeb::Leer().isEmpty()) << "nothing was opened";
}

TEST_F(HipervinculosTest, LasDireccionesAbiertasQuedanEnElHistorial) {
    m_opener.m_programas["x-scheme-handler/https"] = "navegador.desktop";
    m_opener.m_programas["text/html"] = "navegador.desktop";
    for (const char* szDestino :
         {"https://uno.org", "www.dos.org", "https://tres.org", "HTTPS://UNO.ORG"})
        EXPECT_TRUE(seguir(szDestino));
    EXPECT_EQ(CHistorialWeb::Leer(), QStringList({"HTTPS://UNO.ORG", "https://tres.org"}))
        << "only web addresses, the newest first, each once";

    // The dialog's web page offers them.
    m_respuestas.answerDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<CHipervinculoDlg&>(d);
        EXPECT_EQ(dlg.m_paginaWeb.m_wndLista->count(), 2);
        dlg.m_paginaWeb.OnElegir(
            dlg.m_paginaWeb.m_wndLista->findItems("https://tres.org", Qt::MatchExactly).value(0));
        EXPECT_EQ(dlg.m_strDestino, "https://tres.org");
        return int{framework::IDCANCEL};
    });
    ejecutar(ID_HIPERVINCULO);
}

}  // namespace
