/*
 * Appends a line for each event to a log file, and cuts the file down to its newest part before it
 * would outgrow its limit.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <string>

void AnalyticsSdk::DesignEvent(std::string_view name, int value) {
    if (file_.empty()) return;
    const std::string line = fmt::format("{}\t{}\n", name, value);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file_, missing);
    if (!missing && size + line.size() > kLargestLog) DropOlderHalf();
    std::ofstream(file_, std::ios::app) << line;
}

void AnalyticsSdk::DropOlderHalf() const {
    std::ifstream log(file_);
    // The seek may land inside a line, so the rest of that line is read and dropped.
    log.seekg(-static_cast<std::streamoff>(kLargestLog / 2), std::ios::end);
    std::string cutLine;
    std::getline(log, cutLine);
    const std::string newer(std::istreambuf_iterator<char>(log), {});
    std::ofstream(file_, std::ios::trunc) << newer;
}
