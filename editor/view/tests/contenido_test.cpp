// The content moving between archives and the control: the native body, whole files in the
// control's formats, short files, and the empty document.

#include "vista_fixture.h"

#include "app/carpetas.h"
#include "document/codificacion.h"
#include "framework/archive.h"
#include "testsupport/environment.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

using framework::CArchive;
using framework::CArchiveException;

namespace {

// A device that can only be read front to back, as a pipe is.
class CDispositivoSecuencial : public QIODevice {
public:
    explicit CDispositivoSecuencial(QByteArray bytes) : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min<qint64>(maxSize, m_bytes.size() - m_nPos);
        std::memcpy(data, m_bytes.constData() + m_nPos, static_cast<size_t>(n));
        m_nPos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_nPos = 0;
};

class ContenidoTest : public VistaTest {
protected:
    QString ruta(const char* nombre) const { return m_dir.filePath(QString::fromUtf8(nombre)); }

    void guardar(const QString& strRuta, bool bNativo) {
        QFile archivo(strRuta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        CArchive ar(&archivo, CArchive::store);
        if (bNativo)
            m_pVista->Serialize(ar);
        else
            m_pVista->SerializarRadidar(ar, ter::SAVE_RTF);
        ar.Close();
    }
    void leer(CQNEditorView& vista, const QString& strRuta, bool bNativo) {
        QFile archivo(strRuta);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        CArchive ar(&archivo, CArchive::load);
        if (bNativo)
            vista.Serialize(ar);
        else
            vista.SerializarRadidar(ar, ter::SAVE_RTF);
    }
    // A body long enough to take several chunks.
    void escribirLargo() {
        QString strTexto;
        for (int i = 0; i < 2000; ++i) strTexto += QStringLiteral("Línea %1 del texto\r").arg(i);
        escribir(strTexto);
    }
    static QString bitacora() {
        QFile archivo(CCarpetas::RutaBitacora());
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    }

    QTemporaryDir m_dir;
};

TEST_F(ContenidoTest, CuerpoNativoVaCodificadoTrasSuLongitudYSeLeeIgual) {
    escribir(QString::fromUtf8("Hola, señor\rSegunda línea"));
    const std::string original = texto();
    guardar(ruta("a.dqn"), true);
    EXPECT_FALSE(ter::GetTerModified(te()));
    EXPECT_EQ(m_pVista->m_hContenido, nullptr);
    EXPECT_EQ(m_pVista->m_nLongContenido, 0u);

    QFile archivo(ruta("a.dqn"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QByteArray bytes = archivo.readAll();
    ASSERT_GT(bytes.size(), 4);
    DWORD nLongitud = 0;
    std::memcpy(&nLongitud, bytes.constData(), 4);  // little-endian on this machine as in the file
    EXPECT_EQ(nLongitud, static_cast<DWORD>(bytes.size() - 4));
    QByteArray cuerpo = bytes.mid(4);
    EXPECT_FALSE(cuerpo.startsWith("{\\rtf"));
    CodificarBytes(cuerpo, ClaveEditor());
    EXPECT_TRUE(cuerpo.startsWith("{\\rtf1")) << cuerpo.left(20).toStdString();

    CVistaPrueba otra;
    leer(otra, ruta("a.dqn"), true);
    EXPECT_EQ(texto(otra.GetTe()), original);
}

TEST_F(ContenidoTest, ArchivoRtfEnteroSinCodificarNiLongitud) {
    escribirLargo();
    const std::string original = texto();
    guardar(ruta("b.rtf"), false);
    QFile archivo(ruta("b.rtf"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().startsWith("{\\rtf1"));
    m_pVista->NuevoContenido();
    ASSERT_EQ(texto(), "");
    leer(*m_pVista, ruta("b.rtf"), false);
    EXPECT_EQ(texto(), original);
}

TEST_F(ContenidoTest, CuerpoTruncadoSeAnotaYLevantaFinDeArchivo) {
    escribirLargo();
    guardar(ruta("c.dqn"), true);
    QFile archivo(ruta("c.dqn"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray completo = archivo.readAll();
    archivo.close();
    const DWORD nLongitud = static_cast<DWORD>(completo.size() - 4);
    ASSERT_GT(nLongitud, 3 * kTamanoBloqueContenido);
    // Two whole chunks and part of a third are there.
    const QByteArray truncado = completo.left(4 + 2 * kTamanoBloqueContenido + 100);
    ASSERT_TRUE(testsupport::writeFile(ruta("c.dqn"), truncado));
    const QString strEsperado =
        QStringLiteral("El archivo '%1' está truncado. Tamaño esperado: %2, leído %3")
            .arg(ruta("c.dqn"))
            .arg(nLongitud)
            .arg(2 * kTamanoBloqueContenido);

    const std::string antes = texto();
    try {
        leer(*m_pVista, ruta("c.dqn"), true);
        ADD_FAILURE() << "a short file must not load";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_TRUE(bitacora().contains(strEsperado)) << bitacora().toStdString();
    EXPECT_EQ(texto(), antes) << "nothing of a short file reaches the control";

    // A device that cannot tell its size finds the short chunk by reading it.
    CDispositivoSecuencial secuencial(truncado);
    CArchive ar(&secuencial, CArchive::load);
    EXPECT_THROW(m_pVista->Serialize(ar), CArchiveException);
    EXPECT_TRUE(bitacora().contains(QStringLiteral("Tamaño esperado: %1, leído %2")
                                        .arg(nLongitud)
                                        .arg(2 * kTamanoBloqueContenido)));
}

TEST_F(ContenidoTest, UnaLongitudDanadaNoPideMemoriaSinFin) {
    QByteArray bytes(4, '\0');
    const DWORD nEnorme = 0xFFFFFFF0;
    std::memcpy(bytes.data(), &nEnorme, 4);
    bytes += QByteArray(kTamanoBloqueContenido + 5, 'x');
    ASSERT_TRUE(testsupport::writeFile(ruta("d.dqn"), bytes));
    EXPECT_THROW(leer(*m_pVista, ruta("d.dqn"), true), CArchiveException);
    EXPECT_TRUE(bitacora().contains(QStringLiteral("Tamaño esperado: %1, leído %2")
                                        .arg(static_cast<int>(nEnorme))
                                        .arg(kTamanoBloqueContenido)));
}

TEST_F(ContenidoTest, UnCuerpoIlegibleNoSeAbreComoDocumentoVacio) {
    escribir("lo que había");
    QByteArray bytes(4, '\0');
    const QByteArray basura("esto no es RTF");
    const DWORD nLongitud = static_cast<DWORD>(basura.size());
    std::memcpy(bytes.data(), &nLongitud, 4);
    ASSERT_TRUE(testsupport::writeFile(ruta("e.dqn"), bytes + basura));
    try {
        leer(*m_pVista, ruta("e.dqn"), true);
        ADD_FAILURE() << "an unreadable body must not load";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        EXPECT_EQ(e.m_strFileName, QStringLiteral("Serialize"));
    }
    EXPECT_EQ(texto(),
              "lo que hab\xED"
              "a");
}

TEST_F(ContenidoTest, NuevoContenidoDejaElDocumentoVacio) {
    escribir("algo de texto\rmás");
    m_pVista->NuevoContenido();
    EXPECT_EQ(texto(), "");
    EXPECT_EQ(ter::GetTerTextLength(te()), 0);
}

}  // namespace
