// The bench's main: runs the benchmarks as Google Benchmark's own main does (its flags, its
// JSON with --benchmark_out), then writes the goal summary (--summary FILE, by default
// bench-summary.json in the working folder) from the medians of the repetitions and prints
// it as a short table.
#include <benchmark/benchmark.h>
#include <stdio.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// What the runs reported, by "function/args": the median of the repetitions when there are
// several, else the run itself.
struct Measured {
    double realTime = 0.0;  // per iteration, in the benchmark's unit
    double cpuTime = 0.0;
    std::map<std::string, double> counters;
    // Once set, later single repetitions of the same name no longer overwrite the entry.
    bool median = false;
};

// Collects figures for the goal summary while the base class still prints the usual console
// output. The map fills while the benchmarks run, so it is complete only once
// RunSpecifiedBenchmarks has returned.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : benchmark::ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run leaves no entry, so a goal that depends on it counts as not found
            // instead of being judged on a zero.
            if (run.error_occurred) continue;
            // With repetitions the library also reports aggregates such as the mean and the
            // standard deviation; of these only the median is kept.
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !isMedian) continue;
            std::string name = run.run_name.function_name;
            // Function and arguments alone form the key, so set iterations and repetitions stay
            // out of it: BM_PhysicsStep with argument 300 is stored as "BM_PhysicsStep/300", the
            // spelling Summary looks up.
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            Measured& m = measured[name];
            if (m.median && !isMedian) continue;
            m.realTime = run.GetAdjustedRealTime();
            m.cpuTime = run.GetAdjustedCPUTime();
            m.median = isMedian;
            // Counters of an earlier repetition must not mix with those of the run now stored.
            m.counters.clear();
            for (const auto& [key, counter] : run.counters) m.counters[key] = counter.value;
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Measured> measured;
};

// Gives the first output line without its line ending, cut at 255 characters; empty when the
// command cannot be started or prints nothing.
std::string FirstLine(const char* command) {
    std::string out;
    if (FILE* pipe = ::popen(command, "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe)) out = buffer;
        ::pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string CpuModel() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) != 0) continue;
        const size_t colon = line.find(':');
        // Skips the colon and the space after it, so "model name : X" gives "X".
        if (colon != std::string::npos) return line.substr(colon + 2);
    }
    return "unknown CPU";
}

// The goal text is only for display. The limit that decides "met" stands in Summary's comparisons,
// so the two have to be changed together.
struct Goal {
    const char* name;
    const char* goal;
    const char* unit;
    bool found = false;
    double value = 0.0;
    bool met = false;
};

// Fills goals as well as returning the JSON. The entries are then reached by index, so their order
// in the list below must match the references that follow it.
nlohmann::json Summary(const std::map<std::string, Measured>& measured, std::vector<Goal>& goals) {
    auto get = [&](const std::string& name) -> const Measured* {
        auto it = measured.find(name);
        return it == measured.end() ? nullptr : &it->second;
    };
    // Leaves out untouched when the benchmark or its counter is absent, so the goal keeps its 0.0
    // and found stays false.
    auto counter = [&](const std::string& name, const std::string& key, double& out) {
        const Measured* m = get(name);
        if (!m) return false;
        auto it = m->counters.find(key);
        if (it == m->counters.end()) return false;
        out = it->second;
        return true;
    };
    goals = {{"stage_speed", ">= 1000", "x real time"},   {"physics_step_300", "<= 100", "us"},
             {"target_exponent", "< 1.3", "log10(T1000/T100)"}, {"allocs_per_hit", "0", "allocations"},
             {"resident_mb", "< 100", "MB at 300 units"},  {"lobby_ready_ms", "< 300", "ms"}};
    Goal& stage = goals[0];
    if ((stage.found = counter("BM_HeadlessStage", "sim_per_real", stage.value))) stage.met = stage.value >= 1000.0;
    Goal& physics = goals[1];
    if (const Measured* m = get("BM_PhysicsStep/300")) {
        physics.found = true;
        // Already in microseconds, the unit this benchmark is registered with, so it compares with
        // 100 directly.
        physics.value = m->cpuTime;
        physics.met = physics.value <= 100.0;
    }
    Goal& exponent = goals[2];
    const Measured* t100 = get("BM_TargetQueries/100");
    const Measured* t1000 = get("BM_TargetQueries/1000");
    if (t100 && t1000 && t100->cpuTime > 0) {
        exponent.found = true;
        // The body count grows tenfold between the two, so the log of the time ratio is the growth
        // exponent: 20 us to 200 us gives 1.0 (linear), 20 us to 2000 us gives 2.0 (quadratic).
        exponent.value = std::log10(t1000->cpuTime / t100->cpuTime);
        exponent.met = exponent.value < 1.3;
    }
    Goal& allocs = goals[3];
    if ((allocs.found = counter("BM_SteadyHits", "allocs_per_hit", allocs.value))) allocs.met = allocs.value == 0.0;
    Goal& resident = goals[4];
    if ((resident.found = counter("BM_BattleAtUnits/300", "resident_mb", resident.value))) resident.met = resident.value < 100.0;
    Goal& lobby = goals[5];
    if (const Measured* m = get("BM_LobbyReady")) {
        lobby.found = true;
        // This benchmark uses manual time, so the "real" time is what it passed to
        // SetIterationTime: the thread's CPU seconds from before LobbyReady until after it,
        // without the copying of the save.
        lobby.value = m->realTime;
        lobby.met = lobby.value < 300.0;
    }

    nlohmann::json summary;
    summary["commit"] = FirstLine("git -C '" KEEPFRONT_SOURCE_DIR "' rev-parse --short HEAD 2>/dev/null");
    // Covers a missing git as well as a source folder that is no repository: both give an empty
    // line.
    if (summary["commit"].get<std::string>().empty()) summary["commit"] = "unknown";
    summary["build"] = KEEPFRONT_BUILD_TYPE;
    summary["machine"] = CpuModel() + ", " + std::to_string(std::thread::hardware_concurrency()) + " cores";
    summary["clock"] = "CPU time of the bench's thread (medians of the repetitions)";
    summary["goals"] = nlohmann::json::array();
    for (const Goal& g : goals) {
        // A goal that was not measured gets a null value and counts as not met.
        summary["goals"].push_back({{"name", g.name},
                                    {"goal", g.goal},
                                    {"value", g.found ? nlohmann::json(g.value) : nlohmann::json()},
                                    {"unit", g.unit},
                                    {"met", g.found && g.met}});
    }
    nlohmann::json byUnits = nlohmann::json::object();
    for (const char* n : {"50", "100", "300", "1000"}) {
        const Measured* m = get(std::string("BM_BattleAtUnits/") + n);
        if (!m) {
            // The key stays, with null, when a benchmark filter left this body count out.
            byUnits[n] = nullptr;
            continue;
        }
        nlohmann::json row = nlohmann::json::object();
        for (const char* key : {"sim_per_real", "us_per_frame", "us_per_fixed_step", "wall_us_per_frame", "resident_mb",
                                "players", "enemies"}) {
            auto it = m->counters.find(key);
            if (it != m->counters.end()) row[key] = it->second;
        }
        if (const Measured* p = get(std::string("BM_PhysicsStep/") + n)) row["physics_step_us"] = p->cpuTime;
        if (const Measured* t = get(std::string("BM_TargetQueries/") + n)) row["target_queries_us"] = t->cpuTime;
        byUnits[n] = row;
    }
    summary["speed_by_units"] = byUnits;
    return summary;
}

void PrintTable(const std::vector<Goal>& goals, const std::string& file) {
    std::printf("\n%-18s %-10s %-14s %s\n", "measure", "goal", "value", "met");
    for (const Goal& g : goals) {
        char value[32] = "not run";
        // Three significant digits: 87.654 prints as 87.7 and 1234 as 1.23e+03. The JSON keeps the
        // full value.
        if (g.found) std::snprintf(value, sizeof value, "%.3g", g.value);
        std::printf("%-18s %-10s %-14s %s\n", g.name, g.goal, value, !g.found ? "-" : g.met ? "yes" : "NO");
    }
    std::printf("Summary written to %s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string summaryFile = "bench-summary.json";
    // --summary FILE is the bench's own; the rest goes to the library.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // A trailing --summary without a file name falls through to the library's arguments, which
        // are then rejected as unrecognized.
        if (std::strcmp(argv[i], "--summary") == 0 && i + 1 < argc) {
            summaryFile = argv[++i];
        } else if (std::strncmp(argv[i], "--summary=", 10) == 0) {
            summaryFile = argv[i] + 10;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    // Added after the count is taken, so the array ends in a null pointer as argv does without
    // counting it.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // Initialize has removed the flags it knows; anything left besides the program name ends the
    // run before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::vector<Goal> goals;
    const nlohmann::json summary = Summary(reporter.measured, goals);
    std::ofstream out(summaryFile);
    out << summary.dump(2) << '\n';
    // A file that could not be opened is caught here too, since writing to a failed stream keeps
    // it failed.
    if (!out) {
        std::fprintf(stderr, "The summary could not be written to %s\n", summaryFile.c_str());
        return 1;
    }
    PrintTable(goals, summaryFile);
    // Goals that are not met do not change the exit status; they show only in the table and the
    // JSON.
    return 0;
}
