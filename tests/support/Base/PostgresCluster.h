#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FileUtil.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace tlv {

/// The private PostgreSQL cluster that the ctest fixture starts, found by its folder; tests without it skip.
struct PostgresCluster {
    std::string folder; ///< also the folder of its socket
    int port = 0;
    Map<std::string, std::string> passwords;

    static std::optional<PostgresCluster> find()
    {
        const char* folder = std::getenv("TALVO_TEST_POSTGRES");
        if (!folder)
            return std::nullopt;
        PostgresCluster cluster{.folder = folder};
        cluster.port = std::atoi(FileUtil::readFile(FilePath(folder) / "port").value_or("0").c_str());
        std::istringstream lines(FileUtil::readFile(FilePath(folder) / "passwords").value_or(""));
        for (std::string user, password; lines >> user >> password;)
            cluster.passwords[user] = password;
        return cluster.port > 0 ? std::optional(cluster) : std::nullopt;
    }

    std::string address(const std::string& schema, const std::string& model) const
    {
        return "tserver://127.0.0.1:" + std::to_string(port) + "/" + schema + "/" + model;
    }
};

} // namespace tlv
