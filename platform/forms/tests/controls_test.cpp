#include "forms/controls.h"
#include "forms/form.h"

#include "oleaut/error.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using forms::ListBox;

QStringList Entries(const ListBox& lb) {
    QStringList out;
    for (int i = 0; i < lb.ListCount(); ++i) out << lb.List(i);
    return out;
}

TEST(ListBox, SortedListPutsEntriesInTheirPlaceAndKeepsItemData) {
    ListBox lb;
    lb.SetSorted(true);
    for (const auto& [text, data] : std::vector<std::pair<QString, long>>{
             {"Pagos", 3}, {"clientes", 1}, {"Actas", 7}, {"Zeta", 2}})
        lb.AddItem(text, data);
    EXPECT_EQ(Entries(lb), (QStringList{"Actas", "clientes", "Pagos", "Zeta"}));
    EXPECT_EQ(lb.ItemData(1), 1);
    EXPECT_EQ(lb.ListIndex(), -1);

    ListBox inOrder;
    inOrder.AddItem(QStringLiteral("b"));
    inOrder.AddItem(QStringLiteral("a"));
    EXPECT_EQ(Entries(inOrder), (QStringList{"b", "a"}));
}

TEST(ListBox, SelectionFollowsRemovalsLikeTheRuntimesList) {
    ListBox lb;
    for (const char* t : {"a", "b", "c", "d"}) lb.AddItem(QString::fromLatin1(t));
    QSignalSpy clicks(&lb, &ListBox::Click);
    lb.SetListIndex(2);
    EXPECT_EQ(clicks.count(), 1);
    lb.RemoveItem(0);  // above the selection: the selected entry moves up with it
    EXPECT_EQ(lb.ListIndex(), 1);
    EXPECT_EQ(lb.List(lb.ListIndex()), QStringLiteral("c"));
    lb.RemoveItem(1);  // the selected entry itself: nothing stays selected
    EXPECT_EQ(lb.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ListBox, IndexOutsideTheEntriesIsError381) {
    ListBox lb;
    lb.AddItem(QStringLiteral("a"), 5);
    for (int bad : {-1, 1}) {
        try {
            lb.ItemData(bad);
            ADD_FAILURE() << bad;
        } catch (const oleaut::AutomationError& e) {
            EXPECT_EQ(static_cast<std::uint32_t>(e.code()), 0x800A017Du);
        }
    }
    EXPECT_THROW(lb.SetListIndex(1), oleaut::AutomationError);
}

TEST(ComboBox, DropDownListStartsUnchosenAndComboKeepsItsTypedText) {
    forms::ComboBox lista(forms::ComboBox::DropDownList);
    lista.AddItem(QStringLiteral("uno"), 1);
    lista.AddItem(QStringLiteral("dos"), 2);
    EXPECT_EQ(lista.ListIndex(), -1);
    QSignalSpy clicks(&lista, &forms::ComboBox::Click);
    lista.SetListIndex(1);
    EXPECT_EQ(lista.ItemData(lista.ListIndex()), 2);
    EXPECT_EQ(clicks.count(), 1);

    forms::ComboBox combo(forms::ComboBox::DropDownCombo);
    combo.SetText(QStringLiteral("Escrito"));
    combo.AddItem(QStringLiteral("Moneda"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Escrito"));
}

class Texto : public testing::Test {
protected:
    Texto() {
        aceptar = new QPushButton(QStringLiteral("Aceptar"), &form);
        form.SetDefaultButton(aceptar);
        QObject::connect(aceptar, &QPushButton::clicked, [this] { ++pulsado; });
        caja = new forms::MultiLineTextBox(&form);
    }
    forms::Form form;
    QPushButton* aceptar;
    forms::MultiLineTextBox* caja;
    int pulsado = 0;
};

TEST_F(Texto, EnterPressesTheDefaultButtonAndCtrlKeysTypeBreaksAndTabs) {
    QTest::keyClicks(caja, QStringLiteral("ab"));
    QTest::keyClick(caja, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(caja, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(caja, QStringLiteral("c"));
    EXPECT_EQ(caja->Text(), QStringLiteral("ab\r\n\tc"));
    EXPECT_EQ(pulsado, 0);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(pulsado, 1);
    EXPECT_EQ(caja->Text(), QStringLiteral("ab\r\n\tc"));
}

TEST_F(Texto, LimitCountsLineEndsAsTwoAndCutsPastedText) {
    caja->SetMaxLength(6);
    caja->SetText(QStringLiteral("ab\r\nc"));
    EXPECT_EQ(caja->Text(), QStringLiteral("ab\r\nc"));
    QTest::keyClicks(caja, QStringLiteral("xyz"));  // room for one more character
    EXPECT_EQ(caja->Text().size(), 6);
    caja->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1234567890"));
    caja->paste();
    EXPECT_EQ(caja->Text(), QStringLiteral("123456"));
}

TEST_F(Texto, EscapeRunsTheCancelButtonAndLoadRunsOnce) {
    class Contador : public forms::Form {
    public:
        int cargas = 0;

    protected:
        void Form_Load() override { ++cargas; }
    } f;
    f.Load();
    f.Load();
    EXPECT_EQ(f.cargas, 1);

    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &form);
    form.SetCancelButton(cancelar);
    int cancelado = 0;
    QObject::connect(cancelar, &QPushButton::clicked, [&] { ++cancelado; });
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(cancelado, 1);
}

TEST(OptionButtons, ChoosingByCodeRaisesClick) {
    forms::OptionButtons opt({QStringLiteral("Uno"), QStringLiteral("Dos")});
    EXPECT_EQ(opt.Chosen(), -1);
    QSignalSpy clicks(&opt, &forms::OptionButtons::Click);
    opt.SetValue(1);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.front().front().toInt(), 1);
    opt[0]->click();
    EXPECT_EQ(opt.Chosen(), 0);
    EXPECT_EQ(clicks.count(), 2);
}

}  // namespace
