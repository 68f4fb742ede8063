#pragma once
// Runs a table of cases under a Spanish and an English regional setting in one process.

#include "oleaut/regional.h"

#include <gtest/gtest.h>

class BajoAmbasRegiones : public ::testing::Test {
protected:
    static constexpr const char* kRegiones[] = {"es_CR.UTF-8", "en_US.UTF-8"};
    static void usar(const char* a_strRegion) {
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QString::fromLatin1(a_strRegion)));
    }
    void TearDown() override { oleaut::resetRegionalSettings(); }
};
