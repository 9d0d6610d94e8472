#!/usr/bin/python3
"""Draws the campaign's balance report from balance_sim's battles.csv.

usage: plot.py CSV OUTDIR [--font FILE] [--details FILE]

Writes PNG plots into OUTDIR (hero level, hit points lost, time to clear, retries, gold and
ingots, each by battle: the median over the seeds and their range, with the border between the
stages and the cities, every battle ticked and named where the names fit, and the bosses
marked and named) and an index.md that shows them and lists the
hardest and the easiest battles. --font names a font with Chinese glyphs for the bosses' names
(WenQuanYi Micro Hei is looked for when none is given); --details names a Markdown file beside
the report to link from index.md. Debian's python3-matplotlib draws it; without it the script
says so and exits with 77.
"""

import argparse
import csv
import math
import os
import statistics
import sys
from collections import defaultdict

SKIPPED = 77  # the exit status when matplotlib is missing, which ctest reads as a skip

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib import font_manager
except ImportError:
    print("plot.py: matplotlib is not installed (scripts/install-deps.sh balance installs python3-matplotlib)",
          file=sys.stderr)
    sys.exit(SKIPPED)

CHINESE_FONT_FILES = ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"]
LISTED = 5  # hardest and easiest battles named in index.md
TICK_FONT_SIZE = 6.5  # the battles' names under the lowest panel
TREND_SPAN = 9  # battles in the running mean of the noisy curves
PLURAL = {"stage": "stages", "city": "cities"}
NUMBERS = ["seed", "order", "number", "tries", "level_in", "level_out", "enemy_level", "hp_lost_share", "clear_s", "gold_held",
           "gold_gained", "ingots_held"]


class Battle:
    """One battle of the campaign over all the seeds that reached it."""

    def __init__(self, order, rows):
        first = rows[0]
        self.order = order
        self.label = first["battle"]
        self.kind = first["kind"]
        self.number = int(first["number"])
        self.name = first["name"]
        self.boss = first["boss"]
        self.rows = rows

    def values(self, column, scale=1.0):
        return [float(row[column]) * scale for row in self.rows]

    def median(self, column, scale=1.0):
        return statistics.median(self.values(column, scale))

    def losses(self):
        return sum(1 for row in self.rows if row["won"] != "1")

    def extra_tries(self):
        return statistics.mean(int(row["tries"]) - 1 for row in self.rows)

    def strain(self):
        """Hit points lost in the last attempt, in bars, plus one bar for each attempt lost before it,
        averaged over the seeds: one number for how hard the battle is."""
        return statistics.mean(float(row["hp_lost_share"]) + int(row["tries"]) - 1 for row in self.rows)

    def title(self):
        who = self.name + (" · " + self.boss if self.boss and self.boss != self.name else "")
        return f"{self.label} ({who})" if who else self.label


def read_battles(path):
    """The battles in campaign order; a row that cannot be read stops the script with its line."""
    by_order = defaultdict(list)
    with open(path, newline="", encoding="utf-8") as table:
        reader = csv.DictReader(table)
        missing = ({"battle", "kind", "name", "boss", "won"} | set(NUMBERS)) - set(reader.fieldnames or [])
        if missing:
            sys.exit(f"plot.py: {path} lacks the columns {', '.join(sorted(missing))}")
        for line, row in enumerate(reader, start=2):
            try:
                [float(row[column]) for column in NUMBERS]
                by_order[int(row["order"])].append(row)
            except (TypeError, ValueError):
                sys.exit(f"plot.py: {path}:{line}: a number is missing or unreadable")
    if not by_order:
        sys.exit(f"plot.py: {path} holds no battles")
    return [Battle(order, by_order[order]) for order in sorted(by_order)]


def chinese_font(wanted):
    """A font that has the bosses' names' glyphs, or None."""
    candidates = [wanted] if wanted else CHINESE_FONT_FILES + [
        f for f in font_manager.findSystemFonts() if "wqy" in os.path.basename(f).lower()]
    for path in candidates:
        if path and os.path.isfile(path):
            try:
                font_manager.fontManager.addfont(path)
            except (OSError, RuntimeError, ValueError) as error:
                print(f"plot.py: cannot read the font {path}: {error}", file=sys.stderr)
                continue
            return font_manager.FontProperties(fname=path)
    return None


class Chart:
    """A figure of one or more panels by battle, one above the other, each with the stage/city
    border and the bosses marked; the battles are named under the lowest."""

    def __init__(self, battles, font, panels=1):
        self.battles = battles
        self.font = font
        self.x = [b.order for b in battles]
        self.figure, axes = plt.subplots(panels, 1, sharex=True, squeeze=False, dpi=110,
                                         figsize=(14, 2.2 + 3.0 * panels))
        self.panels = [row[0] for row in axes]
        self.ringed = False  # whether a curve rings the bosses' battles

    def band(self, column, label, colour, scale=1.0, panel=0, trend=False):
        """The median over the seeds as a line, their lowest and highest as a shaded band, the
        bosses' battles as dots on the line; with `trend`, the median's running mean too."""
        axes = self.panels[panel]
        low = [min(b.values(column, scale)) for b in self.battles]
        high = [max(b.values(column, scale)) for b in self.battles]
        middle = [b.median(column, scale) for b in self.battles]
        axes.fill_between(self.x, low, high, color=colour, alpha=0.22, linewidth=0)
        axes.plot(self.x, middle, color=colour, linewidth=1.8, label=f"{label}\n(median; shaded: range\nover the seeds)")
        bosses = [(x, y) for x, y, b in zip(self.x, middle, self.battles) if b.boss]
        self.ringed = True
        axes.plot([x for x, _ in bosses], [y for _, y in bosses], "o", color=colour, markersize=4,
                  markeredgecolor="#802020", markeredgewidth=1.2)
        if trend:
            axes.plot(self.x, self.running_mean(middle), color="#202020", linewidth=1.2, linestyle="--",
                      label=f"trend: mean of the {TREND_SPAN}\nbattles around (stages\nand cities apart)")

    def running_mean(self, values):
        """The mean of the battles within TREND_SPAN // 2 of each, on its own side of the border."""
        half = TREND_SPAN // 2
        means = []
        for i, battle in enumerate(self.battles):
            near = [values[j] for j in range(max(0, i - half), min(len(values), i + half + 1))
                    if self.battles[j].kind == battle.kind]
            means.append(statistics.mean(near))
        return means

    def mark_bosses(self, axes, named):
        bosses = [b for b in self.battles if b.boss]
        top = axes.get_ylim()[1]
        axes.plot([b.order for b in bosses], [top] * len(bosses), "v", color="#b03030", markersize=5,
                  clip_on=False, label="boss battle" + ("\n(ringed on the curves)" if self.ringed else ""))
        if named:
            for battle in bosses:  # written top to bottom, as Chinese reads upright
                axes.annotate("\n".join(battle.boss), (battle.order, top), xytext=(0, 6), textcoords="offset points",
                              fontsize=7, linespacing=0.95, ha="center", va="bottom", fontproperties=self.font,
                              color="#802020", annotation_clip=False)

    def mark_border(self, axes):
        cities = [b.order for b in self.battles if b.kind == "city"]
        stages = [b.order for b in self.battles if b.kind == "stage"]
        if not cities or not stages:
            return
        border = (max(stages) + min(cities)) / 2
        axes.axvline(border, color="#333333", linestyle="--", linewidth=1.2)
        axes.text(border, 0.02, "  cities →", transform=axes.get_xaxis_transform(), va="bottom", fontsize=9)
        axes.text(border, 0.02, "← stages  ", transform=axes.get_xaxis_transform(), va="bottom", ha="right", fontsize=9)

    def label_battles(self, axes):
        """A tick on every battle, and its name under it, written upright, on every battle where the
        names fit side by side; where they do not, on every second (third, …) of each kind, from
        its first."""
        axes.set_xticks(self.x)
        across = axes.get_window_extent().width / max(1, len(self.x))  # pixels a battle
        needed = TICK_FONT_SIZE * self.figure.dpi / 72 * 1.2
        step = max(1, math.ceil(needed / across))
        axes.set_xticklabels([("S" if b.kind == "stage" else "C") + str(b.number) if b.number % step == 0 else ""
                              for b in self.battles], fontsize=TICK_FONT_SIZE, rotation=90)

    def finish(self, title, ylabels, path):
        named = self.font is not None
        for axes, ylabel in zip(self.panels, [ylabels] if isinstance(ylabels, str) else ylabels):
            self.mark_bosses(axes, named and axes is self.panels[0])
            self.mark_border(axes)
            axes.set_ylabel(ylabel)
            axes.grid(axis="y", alpha=0.3)
            axes.legend(loc="upper left", bbox_to_anchor=(1.005, 1), fontsize=8, frameon=False)
        lowest = self.panels[-1]
        lowest.set_xlim(min(self.x) - 0.5, max(self.x) + 0.5)
        lowest.set_xlabel("battle (S: stage, C: city, in campaign order)")
        self.panels[0].set_title(title, pad=48 if named else 12)
        self.figure.tight_layout()  # the panels' width, which the names must fit
        self.label_battles(lowest)
        self.figure.tight_layout()
        self.figure.savefig(path, bbox_inches="tight")
        plt.close(self.figure)


def draw(battles, outdir, font, seeds):
    """The PNGs, as (file name, caption) in the order index.md shows them."""
    made = []
    where = lambda name: os.path.join(outdir, name)
    suffix = f" — {seeds} seed{'s' if seeds != 1 else ''}"

    chart = Chart(battles, font)
    chart.band("level_in", "level in", "#3060b0")
    chart.band("level_out", "level out", "#30a060")
    chart.band("enemy_level", "highest enemy level", "#a04060")
    chart.finish("Hero level entering and leaving each battle, and the level of its strongest enemy" + suffix,
                 "level", where("level.png"))
    made.append(("level.png", "Hero level in and out"))

    chart = Chart(battles, font)
    chart.band("hp_lost_share", "hit points lost", "#c04030", scale=100, trend=True)
    chart.panels[0].axhline(100, color="#c04030", linestyle=":", linewidth=1)
    chart.finish("Hit points lost before the clear, in % of the bar (potions and level-ups refill it)" + suffix,
                 "% of the hero's hit points", where("hp_lost.png"))
    made.append(("hp_lost.png", "Hit points lost"))

    chart = Chart(battles, font)
    chart.band("clear_s", "time to clear", "#8050b0", trend=True)
    chart.finish("Time to clear the battle, seconds of game time" + suffix, "seconds", where("clear_time.png"))
    made.append(("clear_time.png", "Time to clear"))

    chart = Chart(battles, font)
    axes = chart.panels[0]
    axes.bar(chart.x, [b.extra_tries() for b in battles], color="#d08020", label="extra tries\n(mean over the seeds)")
    axes.bar(chart.x, [b.losses() / len(b.rows) for b in battles], color="#202020", label="lost for good\n(share of the seeds)")
    axes.set_ylim(0, max(1.0, max(b.extra_tries() for b in battles) * 1.2))
    chart.finish("Retries: attempts beyond the first, and battles lost after every retry" + suffix,
                 "tries beyond the first", where("retries.png"))
    made.append(("retries.png", "Retries"))

    chart = Chart(battles, font, panels=3)
    chart.band("gold_held", "gold held after\nthe battle", "#b09000", scale=1 / 1000, panel=0)
    chart.band("gold_gained", "gold earned in the\nbattle (clear\nand drops)", "#d07000", scale=1 / 1000, panel=1)
    chart.band("ingots_held", "ingots held after\nthe battle", "#2080a0", panel=2)
    chart.finish("Gold and ingots over the campaign (held: before the next visit to town)" + suffix,
                 ["gold held (thousands)", "gold earned (thousands)", "ingots held"], where("economy.png"))
    made.append(("economy.png", "Gold and ingots"))
    return made


def battle_table(battles):
    lines = ["| battle | strain | hit points lost, median (range) | extra tries (mean) | lost | clear (s, median) | "
             "level in | gold earned in it (median) | gold held after it (median) |", "|---|---|---|---|---|---|---|---|---|"]
    for b in battles:
        lost = b.values("hp_lost_share", 100)
        lines.append(f"| {b.title()} | {b.strain():.2f} | "
                     f"{b.median('hp_lost_share', 100):.0f} % ({min(lost):.0f}–{max(lost):.0f} %) | "
                     f"{b.extra_tries():.2f} | {b.losses()}/{len(b.rows)} | {b.median('clear_s'):.0f} | "
                     f"{b.median('level_in'):.0f} | {b.median('gold_gained'):.0f} | {b.median('gold_held'):.0f} |")
    return "\n".join(lines)


def band_table(battles):
    """The battles by eights (stages 0–7, 8–15, …, then the cities), each battle by its median."""
    bands = defaultdict(list)
    for b in battles:
        bands[(b.kind, b.number // 8)].append(b)
    lines = ["| battles | hero level in → out | hit points lost: median battle (easiest – hardest) | "
             "clear time, mean (s) | extra tries (all seeds) | gold earned in the band (median battles) | "
             "gold held after it (median) |", "|---|---|---|---|---|---|---|"]
    for (kind, _), group in bands.items():
        lost = sorted(b.median("hp_lost_share", 100) for b in group)
        tries = sum(int(row["tries"]) - 1 for b in group for row in b.rows)
        earned = sum(b.median("gold_gained") for b in group)
        lines.append(f"| {PLURAL.get(kind, kind)} {group[0].number}–{group[-1].number} | {group[0].median('level_in'):.0f} → "
                     f"{group[-1].median('level_out'):.0f} | {statistics.median(lost):.0f} % ({lost[0]:.0f} – "
                     f"{lost[-1]:.0f} %) | {statistics.mean(b.median('clear_s') for b in group):.0f} | {tries} | "
                     f"{earned:.0f} | {group[-1].median('gold_held'):.0f} |")
    return "\n".join(lines)


def write_index(battles, made, outdir, seeds, details):
    ranked = sorted(battles, key=Battle.strain)
    lost = [b for b in battles if b.losses()]
    reached = min(len(b.rows) for b in battles)
    text = ["# Balance report", "",
            f"{len(battles)} battles, {seeds} seed{'s' if seeds != 1 else ''} "
            f"(a bot plays every battle in campaign order; {reached} of the seeds reached the last). "
            "Hit points lost are a share of the hero's bar before the clear; times are seconds of game time. "
            "The curves are the median over the seeds, the shading their range, the red marks the bosses.", ""]
    if details:
        text += [f"The first seed's tables, battle by battle: [{details}]({details}).", ""]
    text += ["## Hardest battles", "",
             "By strain: the hit points lost in the last attempt, in bars, plus a bar for each attempt lost "
             "before it, averaged over the seeds.", "",
             battle_table(list(reversed(ranked[-LISTED:]))), "",
             "## Easiest battles", "", battle_table(ranked[:LISTED]), ""]
    text += ["## By band", "", band_table(battles), ""]
    text += ["## Lost for good", "",
             battle_table(lost) if lost else "None: every seed won every battle within its retries.", ""]
    for name, caption in made:
        text += [f"## {caption}", "", f"![{caption}]({name})", ""]
    with open(os.path.join(outdir, "index.md"), "w", encoding="utf-8") as index:
        index.write("\n".join(text))


def main():
    parser = argparse.ArgumentParser(description="Plots balance_sim's battles.csv.")
    parser.add_argument("csv")
    parser.add_argument("outdir")
    parser.add_argument("--font", help="a font file with Chinese glyphs for the bosses' names")
    parser.add_argument("--details", help="a Markdown file in OUTDIR to link from index.md")
    args = parser.parse_args()
    battles = read_battles(args.csv)
    seeds = len({row["seed"] for b in battles for row in b.rows})
    os.makedirs(args.outdir, exist_ok=True)
    font = chinese_font(args.font)
    if not font:
        print("plot.py: no font with Chinese glyphs found; the bosses are marked without their names", file=sys.stderr)
    made = draw(battles, args.outdir, font, seeds)
    write_index(battles, made, args.outdir, seeds, args.details)
    print(f"plot.py: {len(made)} plots and index.md in {args.outdir}")


if __name__ == "__main__":
    main()
