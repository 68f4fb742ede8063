// The control as the legacy reader drives it: loads (from a file, pulled, the re-layout pass),
// the field walk, the selection members and the clipboard copy.

#include "legacyctl/richtext.h"

#include "oleaut/convert.h"
#include "rtf/rtf.h"
#include "terdoc/document.h"
#include "terdoc/objects.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace legacyctl;
using oleaut::Variant;

namespace {

// "Estimado <NOMBRE>:" with <NOMBRE> the control's field 42, then a second, centred paragraph
// holding a field whose name is not a number.
QByteArray Cuerpo() {
    terdoc::Document d;
    QTextCursor c(&d.text());
    c.insertText(QStringLiteral("Estimado "));
    terdoc::insertField(
        c, {terdoc::FieldKind::Data, QStringLiteral("42"), QStringLiteral("<NOMBRE>")});
    c.insertText(QStringLiteral(":"));
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centrado);
    terdoc::insertField(c,
                        {terdoc::FieldKind::Data, QStringLiteral("QNV:1"), QStringLiteral("<X>")});
    return rtf::write(d);
}

struct Control {
    RichTextControl ctl;
    Variant Get(DISPID id) { return ctl.Invoke(id, oleaut::DISPATCH_PROPERTYGET, {}); }
    int GetI(DISPID id) { return oleaut::toI4(Get(id)); }
    void Put(DISPID id, Variant v) { ctl.Invoke(id, oleaut::DISPATCH_PROPERTYPUT, {std::move(v)}); }
    int Call(DISPID id, std::vector<Variant> args = {}) {
        return oleaut::toI4(ctl.Invoke(id, oleaut::DISPATCH_METHOD, args));
    }
    int CargarArchivo(const QString& ruta) {
        Put(DISPID_LoadFlags, std::int32_t(0));
        Call(DISPID_ResetLoad);
        Put(DISPID_FileName, ruta);
        Put(DISPID_LoadSource, std::int32_t(2));
        Put(DISPID_LoadAction, std::int32_t(1));
        return GetI(DISPID_LoadAction);
    }
    QString Texto() { return ctl.document().text().toPlainText(); }
};

}  // namespace

TEST(ControlAnterior, ContenidoPedidoPorPartesHastaUnaVacia) {
    const QByteArray rtf = Cuerpo();
    QStringList partes;
    for (qsizetype i = 0; i < rtf.size(); i += 7) partes << QString::fromLatin1(rtf.mid(i, 7));
    partes << QString() << QStringLiteral("no se pide");
    Control c;
    int pedidas = 0;
    c.ctl.setRequestDataHandler([&](std::int16_t& bandera, QString& parte) {
        parte = partes[pedidas++];
        bandera = 1;
    });
    c.Put(DISPID_LoadSource, std::int32_t(2));
    c.Put(DISPID_LoadAction, std::int32_t(3));
    EXPECT_EQ(pedidas, partes.size() - 1);
    EXPECT_EQ(c.GetI(DISPID_LoadAction), 0);
    EXPECT_EQ(c.Texto(), QStringLiteral("Estimado <NOMBRE>:\n<X>"));

    pedidas = 0;
    c.ctl.setRequestDataHandler([&](std::int16_t& bandera, QString& parte) {
        parte = pedidas++ ? QString() : QStringLiteral("no es RTF");
        bandera = 1;
    });
    c.Put(DISPID_LoadAction, std::int32_t(3));
    EXPECT_LT(c.GetI(DISPID_LoadAction), 0);
}

TEST(ControlAnterior, CamposNumeradosYSeleccion) {
    Control c;
    ASSERT_TRUE(c.ctl.loadRtf(Cuerpo()));
    EXPECT_EQ(c.Call(DISPID_TextLength), 22);
    EXPECT_EQ(c.Call(DISPID_NextField, {std::int32_t(0), std::int32_t(1)}), 1);
    EXPECT_EQ(c.GetI(DISPID_SelStart), 9);
    EXPECT_EQ(c.GetI(DISPID_SelLength), 8);
    EXPECT_EQ(c.GetI(DISPID_SelField), 42);
    EXPECT_EQ(oleaut::toBstr(c.Get(DISPID_SelText)), "<NOMBRE>");
    // A field whose name is no number is plain text: there is no further field.
    EXPECT_EQ(c.Call(DISPID_NextField, {std::int32_t(0), std::int32_t(1)}), 0);

    // Marking a tag, then taking the mark away and blanking it, as the conversion does.
    c.Put(DISPID_SelStart, std::int32_t(19));
    EXPECT_EQ(c.Call(DISPID_Find, {QStringLiteral("<"), std::int32_t(-1), std::int32_t(0)}), 19);
    c.Put(DISPID_SelLength, std::int32_t(3));
    c.Put(DISPID_SelField, std::int32_t(100000));
    c.Put(DISPID_SelStart, std::int32_t(0));
    EXPECT_EQ(c.Call(DISPID_NextField, {std::int32_t(0), std::int32_t(1)}), 1);
    c.Put(DISPID_SelField, std::int32_t(0));
    c.Put(DISPID_SelText, QStringLiteral(" "));
    EXPECT_EQ(c.Call(DISPID_NextField, {std::int32_t(0), std::int32_t(0)}), 1);
    EXPECT_EQ(c.GetI(DISPID_SelField), 100000);
    EXPECT_EQ(c.GetI(DISPID_SelStart), 12);
    EXPECT_EQ(c.Texto(), QStringLiteral("Estimado  :\n<X>"));
    EXPECT_EQ(c.Call(DISPID_Find, {QStringLiteral("#"), std::int32_t(-1), std::int32_t(0)}), -1);
}

TEST(ControlAnterior, ArchivoReajusteYParrafos) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("area.rtf");
    ASSERT_TRUE(testsupport::writeFile(ruta, Cuerpo()));
    Control c;
    EXPECT_EQ(c.Call(DISPID_AddOn, {std::int32_t(-1), QString::fromLatin1(kAddOnPictures)}), 0);
    EXPECT_EQ(c.CargarArchivo(ruta), 0);
    // The re-layout pass writes the text out and reads it back: fields survive it.
    const QString otra = dir.filePath("otra.rtf");
    c.Put(DISPID_FileName, otra);
    c.Put(DISPID_LoadSource, std::int32_t(2));
    c.Put(DISPID_Relayout, std::int32_t(1));
    c.Put(DISPID_LoadAction, std::int32_t(1));
    EXPECT_EQ(c.GetI(DISPID_LoadAction), 0);
    c.Put(DISPID_SelStart, std::int32_t(9));
    EXPECT_EQ(c.GetI(DISPID_SelField), 42);

    EXPECT_EQ(c.Call(DISPID_ParagraphCount), 2);
    const std::pair<int, int> alineacion[] = {{0, 0}, {1, 2}};
    for (auto [parrafo, codigo] : alineacion) {
        c.Put(DISPID_CurrentParagraph, std::int32_t(parrafo));
        EXPECT_EQ(c.GetI(DISPID_Alignment), codigo);
        EXPECT_LT(c.GetI(DISPID_LineSpacing), 0);
    }
    ASSERT_TRUE(testsupport::writeFile(ruta, "no es RTF"));
    EXPECT_LT(c.CargarArchivo(ruta), 0);
    EXPECT_LT(c.CargarArchivo(dir.filePath("no_existe.rtf")), 0);
}

TEST(ControlAnterior, CopiaLaSeleccionAlPortapapeles) {
    Control c;
    ASSERT_TRUE(c.ctl.loadRtf(Cuerpo()));
    c.Put(DISPID_SelStart, std::int32_t(0));
    c.Put(DISPID_SelLength, std::int32_t(c.Call(DISPID_TextLength)));
    c.Put(DISPID_ClipboardAction, std::int32_t(2));
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(datos);
    EXPECT_TRUE(datos->html().contains("NOMBRE"));
    EXPECT_TRUE(datos->data("text/rtf").startsWith("{\\rtf1"));
    EXPECT_EQ(datos->text(), QStringLiteral("Estimado <NOMBRE>:\n<X>"));
}
