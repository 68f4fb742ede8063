#include "framework/filedialog.h"

#include "testsupport/responder.h"

#include <gtest/gtest.h>

namespace {

using framework::CFileDialog;

TEST(FileDialog, FiltersOfTheFrameworkForm) {
    EXPECT_EQ(
        framework::FileDialogFilters(QString::fromUtf8(
            "Todas las imágenes(*.bmp;*.png)|*.bmp;*.png|Radidar PDF (*.pdf)|*.pdf|"
            "Todos los archivos QNEditor (*.dqn,*.rtf)|*.dqn;*.rtf|Todos (*.*)|*.*||")),
        QStringList({QString::fromUtf8("Todas las imágenes (*.bmp *.png)"), "Radidar PDF (*.pdf)",
                     "Todos los archivos QNEditor (*.dqn *.rtf)", "Todos (*.*)"}));
    EXPECT_TRUE(framework::FileDialogFilters(QString()).isEmpty());
    EXPECT_TRUE(framework::FileDialogFilters("Sin patrones|").isEmpty());
}

TEST(FileDialog, TheResponderChoosesTheFile) {
    testsupport::ScriptedResponder responder;
    CFileDialog save(FALSE, "pdf", "/tmp/carta", framework::OFN_OVERWRITEPROMPT,
                     "Radidar PDF (*.pdf)|*.pdf||");
    EXPECT_EQ(save.GetPathName(), QString());
    responder.answerDialog([](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(f.defaultSuffix(), "pdf");
        EXPECT_FALSE(f.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(f.nameFilters(), QStringList{"Radidar PDF (*.pdf)"});
        f.selectFile("/tmp/informe.pdf");
        return framework::IDOK;
    });
    ASSERT_EQ(save.DoModal(), framework::IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/informe.pdf");

    CFileDialog open(TRUE);
    responder.answerDialog([](QDialog&) { return framework::IDCANCEL; });
    EXPECT_EQ(open.DoModal(), framework::IDCANCEL);
    EXPECT_EQ(open.GetPathName(), QString());
}

}  // namespace
