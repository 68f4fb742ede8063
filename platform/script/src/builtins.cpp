#include "builtins_util.h"

namespace script {

using namespace oleaut;

namespace {

// The language's named constants, read like functions without arguments.
struct Constant {
    const char* name;
    Variant (*value)();
};

template <std::int32_t N>
Variant longConst() {
    return Variant(N);
}
template <std::int16_t N>
Variant intConst() {
    return Variant(N);
}

const Constant kConstants[] = {
    {"VBCRLF", [] { return Variant(QStringLiteral("\r\n")); }},
    {"VBNEWLINE", [] { return Variant(QStringLiteral("\r\n")); }},
    {"VBCR", [] { return Variant(QStringLiteral("\r")); }},
    {"VBLF", [] { return Variant(QStringLiteral("\n")); }},
    {"VBTAB", [] { return Variant(QStringLiteral("\t")); }},
    {"VBFORMFEED", [] { return Variant(QStringLiteral("\f")); }},
    {"VBVERTICALTAB", [] { return Variant(QStringLiteral("\v")); }},
    {"VBNULLCHAR", [] { return Variant(QString(QChar(0))); }},
    {"VBNULLSTRING", [] { return Variant(QString()); }},
    {"VBTRUE", intConst<-1>},
    {"VBFALSE", intConst<0>},
    {"VBUSEDEFAULT", intConst<-2>},
    {"VBBINARYCOMPARE", intConst<0>},
    {"VBTEXTCOMPARE", intConst<1>},
    {"VBUSESYSTEMDAYOFWEEK", intConst<0>},
    {"VBSUNDAY", intConst<1>},
    {"VBMONDAY", intConst<2>},
    {"VBTUESDAY", intConst<3>},
    {"VBWEDNESDAY", intConst<4>},
    {"VBTHURSDAY", intConst<5>},
    {"VBFRIDAY", intConst<6>},
    {"VBSATURDAY", intConst<7>},
    {"VBGENERALDATE", intConst<0>},
    {"VBLONGDATE", intConst<1>},
    {"VBSHORTDATE", intConst<2>},
    {"VBLONGTIME", intConst<3>},
    {"VBSHORTTIME", intConst<4>},
    {"VBEMPTY", intConst<0>},
    {"VBNULL", intConst<1>},
    {"VBINTEGER", intConst<2>},
    {"VBLONG", intConst<3>},
    {"VBSINGLE", intConst<4>},
    {"VBDOUBLE", intConst<5>},
    {"VBCURRENCY", intConst<6>},
    {"VBDATE", intConst<7>},
    {"VBSTRING", intConst<8>},
    {"VBOBJECT", intConst<9>},
    {"VBERROR", intConst<10>},
    {"VBBOOLEAN", intConst<11>},
    {"VBVARIANT", intConst<12>},
    {"VBDATAOBJECT", intConst<13>},
    {"VBBYTE", intConst<17>},
    {"VBARRAY", intConst<8192>},
    {"VBOBJECTERROR", longConst<static_cast<std::int32_t>(0x80040000u)>},
    {"VBDECIMAL", intConst<14>},
    {"VBUSESYSTEM", intConst<0>},
    {"VBFIRSTJAN1", intConst<1>},
    {"VBFIRSTFOURDAYS", intConst<2>},
    {"VBFIRSTFULLWEEK", intConst<3>},
    {"VBDATABASECOMPARE", intConst<2>},
    {"VBBLACK", longConst<0x000000>},
    {"VBRED", longConst<0x0000FF>},
    {"VBGREEN", longConst<0x00FF00>},
    {"VBYELLOW", longConst<0x00FFFF>},
    {"VBBLUE", longConst<0xFF0000>},
    {"VBMAGENTA", longConst<0xFF00FF>},
    {"VBCYAN", longConst<0xFFFF00>},
    {"VBWHITE", longConst<0xFFFFFF>},
    {"VBOKONLY", intConst<0>},
    {"VBOKCANCEL", intConst<1>},
    {"VBABORTRETRYIGNORE", intConst<2>},
    {"VBYESNOCANCEL", intConst<3>},
    {"VBYESNO", intConst<4>},
    {"VBRETRYCANCEL", intConst<5>},
    {"VBCRITICAL", intConst<16>},
    {"VBQUESTION", intConst<32>},
    {"VBEXCLAMATION", intConst<48>},
    {"VBINFORMATION", intConst<64>},
    {"VBDEFAULTBUTTON1", intConst<0>},
    {"VBDEFAULTBUTTON2", intConst<256>},
    {"VBDEFAULTBUTTON3", intConst<512>},
    {"VBDEFAULTBUTTON4", intConst<768>},
    {"VBAPPLICATIONMODAL", intConst<0>},
    {"VBSYSTEMMODAL", intConst<4096>},
    {"VBOK", intConst<1>},
    {"VBCANCEL", intConst<2>},
    {"VBABORT", intConst<3>},
    {"VBRETRY", intConst<4>},
    {"VBIGNORE", intConst<5>},
    {"VBYES", intConst<6>},
    {"VBNO", intConst<7>},
};

template <std::size_t I>
Variant constantAt(Interpreter&, Args&) {
    return kConstants[I].value();
}

template <std::size_t... I>
void addConstants(BuiltinTable& t, std::index_sequence<I...>) {
    (t.insert(QString::fromLatin1(kConstants[I].name), Builtin{constantAt<I>, 0, 0}), ...);
}

}  // namespace

const BuiltinTable& builtins() {
    static const BuiltinTable table = [] {
        BuiltinTable t;
        addStringBuiltins(t);
        addConversionBuiltins(t);
        addDateBuiltins(t);
        addArrayBuiltins(t);
        addFormatBuiltins(t);
        addEngineBuiltins(t);
        addConstants(t, std::make_index_sequence<std::size(kConstants)>());
        return t;
    }();
    return table;
}

}  // namespace script
