#pragma once
// The fixture that runs a test on each server.

#include "testsupport/testdb.h"

#include <gtest/gtest.h>

#include <memory>

namespace adotest {

class OnEachServer : public testing::TestWithParam<Server> {
protected:
    void SetUp() override {
        if (!serverAvailable(GetParam()))
            GTEST_SKIP() << "no PostgreSQL server for the tests (QN_TEST_PG_PORT)";
        db = std::make_unique<TestDatabase>(GetParam());
    }
    std::unique_ptr<TestDatabase> db;
};

inline std::string serverLabel(const testing::TestParamInfo<Server>& info) {
    return serverName(info.param);
}

}  // namespace adotest

#define QN_ON_EACH_SERVER(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                     \
        Servidores, Suite, testing::Values(adotest::Server::SQLite, adotest::Server::PostgreSQL), \
        adotest::serverLabel)
