#pragma once
// A Script Control with a small host object for the tests: "Host" (members also global) with
// Poner(value), which keeps the last value a script hands over, and Falla(code), which fails
// with that automation error. The regional settings are the
// users' (Spanish: "," for decimals, day/month/year), whatever the machine's.

#include "script/script_control.h"

#include "oleaut/convert.h"
#include "oleaut/regional.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace script::test {

class HostObject : public oleaut::IDispatch {
public:
    oleaut::Variant last;
    int calls = 0;

    oleaut::DISPID GetIDsOfNames(const QString& name) override {
        if (name.compare(QLatin1String("Poner"), Qt::CaseInsensitive) == 0) return 1;
        if (name.compare(QLatin1String("Falla"), Qt::CaseInsensitive) == 0) return 2;
        return oleaut::DISPID_UNKNOWN;
    }
    oleaut::Variant Invoke(oleaut::DISPID id, WORD,
                           const std::vector<oleaut::Variant>& args) override {
        if (id == 2) throw oleaut::AutomationError(oleaut::toI4(args.at(0)));
        if (id != 1) throw oleaut::AutomationError(oleaut::DISP_E_MEMBERNOTFOUND);
        if (args.size() != 1) throw oleaut::AutomationError(oleaut::DISP_E_BADPARAMCOUNT);
        last = args[0];
        ++calls;
        return oleaut::Variant();
    }
};

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
        control.setLanguage(QStringLiteral("VBScript"));
        host = std::make_shared<HostObject>();
        control.AddObject(QStringLiteral("Host"), host, true);
    }
    void TearDown() override { oleaut::resetRegionalSettings(); }

    // Runs a script that leaves its result in `r`; answers "TypeName|text" of that result.
    // Each run starts from a fresh engine, so that cases do not see each other's variables.
    QString result(const QString& script) {
        control.Reset();
        control.AddObject(QStringLiteral("Host"), host, true);
        return resultKeepingState(script);
    }
    QString resultKeepingState(const QString& script) {
        try {
            control.ExecuteStatement(script + QStringLiteral("\nPoner TypeName(r) & \"|\" & r"));
        } catch (const oleaut::AutomationError&) {
            const auto e = control.Error();
            return QStringLiteral("error %1 line %2: %3")
                .arg(e->Number())
                .arg(e->Line())
                .arg(e->Description());
        }
        return oleaut::toBstr(host->last);
    }

    // Checks a table of cases, each a script (`script`) and its "TypeName|text" (`expected`).
    template <typename Case, std::size_t N>
    void expectResults(const Case (&cases)[N]) {
        for (const Case& c : cases)
            EXPECT_EQ(result(QString::fromUtf8(c.script)), QString::fromUtf8(c.expected))
                << c.script;
    }

    // Runs a script expected to fail; answers the error's number and line.
    std::pair<int, int> failure(const QString& script) {
        control.Reset();
        control.AddObject(QStringLiteral("Host"), host, true);
        try {
            control.ExecuteStatement(script);
        } catch (const oleaut::AutomationError&) {
            return {control.Error()->Number(), control.Error()->Line()};
        }
        return {0, 0};
    }

    ScriptControl control;
    std::shared_ptr<HostObject> host;
};

}  // namespace script::test
