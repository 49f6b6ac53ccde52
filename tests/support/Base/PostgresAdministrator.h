#pragma once

#include "PostgresCluster.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <string>

namespace tlv {

/// Cuts the connections of a user, as a network that drops does to them: as the cluster's administrator, who may
/// sign in through its socket. A program that includes this links libpq.
inline void disconnect(const PostgresCluster& cluster, const std::string& user)
{
    const std::string port = std::to_string(cluster.port);
    const char* keys[] = {"host", "port", "dbname", "user", nullptr};
    const char* values[] = {cluster.folder.c_str(), port.c_str(), "talvo", "postgres", nullptr};
    PGconn* connection = PQconnectdbParams(keys, values, 0);
    ASSERT_EQ(PQstatus(connection), CONNECTION_OK) << PQerrorMessage(connection);
    const char* name[] = {user.c_str()};
    PQclear(PQexecParams(connection, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = $1", 1,
                         nullptr, name, nullptr, nullptr, 0));
    PQfinish(connection);
}

} // namespace tlv
