"""Turns the benchmark's measurements into bench/RESULTS.md.

usage: report.py RESULTS.tsv SIZES.tsv OUT.md --machine TEXT --versions TEXT --load TEXT
"""
import argparse
import datetime
import statistics

NAMES = {"mevo": "Mevo", "gtk_window": "least GTK 3 window", "floor": "bare WebKitGTK (floor)",
         "chromium": "chromium --app", "surf": "surf"}
PEERS = ["gtk_window", "floor", "chromium", "surf"]
# Drawn: the window's own drawing on the screen, for the programs that have one of their own.
FIGURES = [("mapped_ms", "window mapped (ms)"), ("drawn_ms", "window drawn (ms)"),
           ("painted_ms", "start page painted (ms)"), ("pss_kb", "PSS (MiB)")]
# (figure, peer, most Mevo/peer may be); the window's own goal is absolute.
RATIO_GOALS = [("drawn_ms", "gtk_window", 1.0), ("painted_ms", "chromium", 0.9), ("painted_ms", "floor", 1.0),
               ("pss_kb", "chromium", 0.55), ("pss_kb", "floor", 0.8)]
MAPPED_GOAL_MS = 100


def read_rounds(path):
    rounds = {}
    with open(path) as file:
        for line in file:
            round_number, name, fields = line.rstrip("\n").split("\t")
            values = dict(field.split("=") for field in fields.split())
            rounds.setdefault(int(round_number), {})[name] = {key: float(value) for key, value in values.items()}
    return rounds


def read_sizes(path):
    with open(path) as file:
        return {name: int(size) for name, size in (line.split() for line in file)}


def shown(figure, value):
    return f"{value / 1024:.0f}" if figure == "pss_kb" else f"{value:.0f}"


def spread(figure, values):
    return f"{shown(figure, statistics.median(values))} ({shown(figure, min(values))}–{shown(figure, max(values))})"


def ratios(rounds, figure, peer):
    return [run["mevo"][figure] / run[peer][figure] for run in rounds.values()
            if figure in run.get("mevo", {}) and figure in run.get(peer, {})]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("sizes")
    parser.add_argument("out")
    parser.add_argument("--machine", required=True)
    parser.add_argument("--versions", required=True)
    parser.add_argument("--load", required=True)
    args = parser.parse_args()
    rounds = read_rounds(args.results)
    sizes = read_sizes(args.sizes)

    lines = [
        f"Run {datetime.date.today().isoformat()} with `bench/run`, {len(rounds)} rounds, programs alternating "
        "Mevo, GTK window, floor, chromium, surf in each round, after one run of each not counted.",
        "",
        f"- Machine: {args.machine}; software rendering.",
        f"- Load average (1, 5, 15 min): {args.load}.",
        f"- {args.versions}.",
        "",
        "Medians, with min–max in brackets:",
        "",
        "| program | " + " | ".join(title for _, title in FIGURES) + " | processes | installed (MB) |",
        "|---|" + "---:|" * (len(FIGURES) + 2),
    ]
    for name, title in NAMES.items():
        runs = [run[name] for run in rounds.values() if name in run]
        if not runs:
            lines.append(f"| {title} | " + " | ".join("—" for _ in FIGURES) + " | — | — |")
            continue
        cells = [spread(figure, [run[figure] for run in runs]) if figure in runs[0] else "—" for figure, _ in FIGURES]
        processes = f"{statistics.median(run['processes'] for run in runs):.0f}"
        lines.append(f"| {title} | " + " | ".join(cells) + f" | {processes} | {sizes[name] / 1e6:.3g} |")

    lines += ["", "Mevo/peer, the median of the per-round ratios (installed size: the one ratio):", "",
              "| Mevo / | " + " | ".join(title.split(" (")[0] for _, title in FIGURES) + " | installed |",
              "|---|" + "---:|" * (len(FIGURES) + 1)]
    for peer in PEERS:
        cells = []
        for figure, _ in FIGURES:
            per_round = ratios(rounds, figure, peer)
            cells.append(f"{statistics.median(per_round):.2f}" if per_round else "—")
        lines.append(f"| {NAMES[peer]} | " + " | ".join(cells) + f" | {sizes['mevo'] / sizes[peer]:.3g} |")

    lines += ["", "Goals:", ""]
    for figure, peer, most in RATIO_GOALS:
        per_round = ratios(rounds, figure, peer)
        label = dict(FIGURES)[figure].split(" (")[0]
        if not per_round:
            lines.append(f"- {label}, at most {most}x {NAMES[peer]}: not measured")
            continue
        ratio = statistics.median(per_round)
        verdict = "met" if ratio <= most else f"missed by {ratio - most:.2f}x ({(ratio / most - 1) * 100:.0f}%)"
        lines.append(f"- {label}, at most {most}x {NAMES[peer]}: {ratio:.2f}x, {verdict}")
    mapped = statistics.median(run["mevo"]["mapped_ms"] for run in rounds.values() if "mevo" in run)
    verdict = "met" if mapped <= MAPPED_GOAL_MS else f"missed by {mapped - MAPPED_GOAL_MS:.0f} ms"
    lines.append(f"- window mapped within {MAPPED_GOAL_MS} ms of start: {mapped:.0f} ms, {verdict}")

    with open(args.out, "w") as out:
        out.write("## Benchmark\n\n" + "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
