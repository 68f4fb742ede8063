#include "oleaut/convert.h"
#include "oleaut/dates.h"
#include "oleaut/error.h"
#include "oleaut/regional.h"

#include <gtest/gtest.h>

using namespace oleaut;

namespace {

class Regional : public ::testing::Test {
protected:
    void use(const char* locale) {
        setRegionalSettings(regionalSettingsFor(QString::fromLatin1(locale)));
    }
    void TearDown() override { resetRegionalSettings(); }
};

HRESULT errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.code();
    }
    return S_OK;
}

}  // namespace

TEST_F(Regional, TextToNumberFollowsTheSeparators) {
    use("es_CR.UTF-8");
    EXPECT_DOUBLE_EQ(toR8(Variant("1.234,5")), 1234.5);
    EXPECT_EQ(toBstr(Variant(2.5)), QStringLiteral("2,5"));
    use("en_US");
    EXPECT_DOUBLE_EQ(toR8(Variant("1,234.5")), 1234.5);
    EXPECT_EQ(toBstr(Variant(2.5)), QStringLiteral("2.5"));
}

TEST_F(Regional, IntegerConversionsRoundHalfToEvenAndOverflow) {
    use("en_US");
    struct Caso {
        double valor;
        int esperado;
    };
    for (const Caso c : {Caso{2.5, 2}, Caso{3.5, 4}, Caso{-2.5, -2}, Caso{1.4, 1}})
        EXPECT_EQ(toI4(Variant(c.valor)), c.esperado) << c.valor;
    EXPECT_EQ(toI2(Variant(std::int32_t(-1))), -1);
    EXPECT_EQ(errorOf([] { toI2(Variant(std::int32_t(40000))); }), DISP_E_OVERFLOW);
    EXPECT_EQ(errorOf([] { toI4(Variant("abc")); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(errorOf([] { toBstr(Variant::null()); }), DISP_E_TYPEMISMATCH);
}

TEST_F(Regional, BooleansAreMinusOneAndEmptyIsZero) {
    use("en_US");
    EXPECT_EQ(toI2(Variant::fromBool(true)), -1);
    EXPECT_TRUE(toBool(Variant(std::int16_t(-1))));
    EXPECT_FALSE(toBool(Variant()));
    EXPECT_EQ(toI4(Variant()), 0);
    EXPECT_EQ(toBstr(Variant()), QString());
}

TEST_F(Regional, DatesFollowTheRegionalOrder) {
    Date d;
    use("es_ES.UTF-8");
    ASSERT_TRUE(ParseDate(QStringLiteral("15/3/2024"), d));
    EXPECT_EQ(PartsFromDate(d.serial).month, 3);
    use("en_US");
    ASSERT_TRUE(ParseDate(QStringLiteral("3/15/2024"), d));
    EXPECT_EQ(PartsFromDate(d.serial).day, 15);
    EXPECT_FALSE(ParseDate(QStringLiteral("31/31/2024"), d));
    double serial = 0;
    ASSERT_TRUE(DateFromParts(1900, 1, 1, serial));
    EXPECT_EQ(serial, 2);
    EXPECT_EQ(PartsFromDate(0).weekday, 7);  // 30 December 1899 was a Saturday
}

TEST(SafeArrayTest, BoundsAndPreserve) {
    SafeArray a({{1, 3}});
    a.at({1}) = Variant(std::int32_t(10));
    a.at({3}) = Variant(std::int32_t(30));
    EXPECT_EQ(a.ubound(1), 3);
    EXPECT_EQ(errorOf([&] { a.at({4}); }), DISP_E_BADINDEX);
    a.resizeLast(5);
    EXPECT_EQ(a.at({3}), Variant(std::int32_t(30)));
    Variant v(a);
    Variant copy = v;
    copy.array().at({1}) = Variant(std::int32_t(0));
    EXPECT_EQ(v.array().at({1}), Variant(std::int32_t(10)));  // arrays copy by value
}
