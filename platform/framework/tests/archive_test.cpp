#include "framework/archive.h"

#include <gtest/gtest.h>
#include <QBuffer>

using framework::CArchive;
using framework::CArchiveException;

namespace {

QByteArray store(const std::function<void(CArchive&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::store);
        write(ar);
        ar.Close();
    }
    return buffer.data();
}

struct Reader {
    explicit Reader(const QByteArray& bytes) : buffer(&data) {
        data = bytes;
        buffer.open(QIODevice::ReadOnly);
    }
    QByteArray data;
    QBuffer buffer;
    CArchive ar{&buffer, CArchive::load};
};

}  // namespace

TEST(Archivo, NumerosEnOrdenLittleEndian) {
    const QByteArray bytes = store([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << LONG(-2) << short(-3) << 1.5;
    });
    const QByteArray expected = QByteArray::fromHex(
        "12"
        "5634"
        "debc9a78"
        "feffffff"
        "fdff"
        "000000000000f83f");
    EXPECT_EQ(bytes.toHex(), expected.toHex());
    Reader r(bytes);
    BYTE b;
    WORD w;
    DWORD d;
    LONG l;
    short s;
    double f;
    r.ar >> b >> w >> d >> l >> s >> f;
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(d, 0x789ABCDEu);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(f, 1.5);
}

// The length prefix changes form at 255 and at 65535 bytes.
TEST(Archivo, CadenaEnSusLimitesDeLongitud) {
    struct Caso {
        int longitud;
        const char* prefijo;
    };
    const Caso casos[] = {
        {0, "00"},
        {254, "fe"},
        {255, "ffff00"},
        {65534, "fffeff"},
        {65535, "ffffffffff0000"},
        {70000, "ffffff70110100"},
    };
    for (const Caso& c : casos) {
        const QString text(c.longitud, u'ñ');
        const QByteArray bytes = store([&](CArchive& ar) { ar << text; });
        const QByteArray prefix = QByteArray::fromHex(c.prefijo);
        ASSERT_EQ(bytes.size(), prefix.size() + c.longitud) << c.longitud;
        EXPECT_EQ(bytes.left(prefix.size()).toHex(), prefix.toHex()) << c.longitud;
        EXPECT_EQ(static_cast<unsigned char>(bytes.back()), c.longitud ? 0xF1 : 0x00) << c.longitud;
        Reader r(bytes + "x");
        QString back;
        r.ar >> back;
        EXPECT_EQ(back, text) << c.longitud;
        BYTE after;
        r.ar >> after;
        EXPECT_EQ(after, 'x') << c.longitud;
    }
}

TEST(Archivo, TextoEnWindows1252) {
    const QByteArray bytes = store([](CArchive& ar) { ar << QStringLiteral("Año €"); });
    EXPECT_EQ(bytes.toHex(), QByteArray::fromHex("0541f16f2080").toHex());
}

TEST(Archivo, ArchivoCortadoDaFinDeArchivoConSuEtiqueta) {
    const QByteArray casos[] = {
        QByteArray::fromHex("3412"),              // a DWORD cut short
        QByteArray::fromHex("0561626364"),        // a string one byte short
        QByteArray::fromHex("ffffffffffffff7f"),  // a length far beyond the file
        QByteArray::fromHex("ff01"),              // an escape without its 16-bit length
    };
    for (const QByteArray& bytes : casos) {
        Reader r(bytes);
        r.ar.SetErrorTag(QStringLiteral("Serialize"));
        try {
            if (bytes.size() == 2 && bytes[0] == 0x34) {
                DWORD d;
                r.ar >> d;
            } else {
                QString s;
                r.ar >> s;
            }
            ADD_FAILURE() << bytes.toHex().constData();
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << bytes.toHex().constData();
            EXPECT_EQ(e.m_strFileName, QStringLiteral("Serialize"));
        }
    }
}

TEST(Archivo, EscribirEnArchivoDeLecturaEsUnError) {
    Reader r(QByteArray("abc"));
    EXPECT_THROW(r.ar << BYTE(1), CArchiveException);
}
