#!/usr/bin/env python3
"""Writes the game's configuration tables (content/csv) and the names they use (content/localization/names.tsv)
from the roster and the curves below, and prints the progression they give (python3 tools/content_design/tables.py
--report). docs/content.md explains the curves; edit them here and run the script again, never the CSV by hand.
"""
import argparse
import math
from pathlib import Path

import roster as R

ROOT = Path(__file__).resolve().parents[2]
CSV = ROOT / "content" / "csv"
NAMES = ROOT / "content" / "localization" / "names.tsv"

RARITY_LABEL = ["common", "gatekeeper", "epic", "legendary", "mythic"]
RARITY_LABEL_AQUARIUM = ["common", "rare", "epic", "legendary", "mythic"]
TYPE_LABEL = {1: "fish", 2: "festivalfish", 3: "seafood", 4: "festivalitem", 5: "dragonchest"}
STRIKES = {0: 1.5, 1: 8.0, 2: 2.0, 3: 2.5, 4: 3.0}       # hook strikes a matched hook needs
DURABILITY = {0: 0.8, 1: 1.2, 2: 1.0, 3: 1.1, 4: 1.2}    # scale durability against the matched knife
VALUE = {0: 1.0, 1: 3.0, 2: 1.6, 3: 2.2, 4: 3.5}         # scale value against a common fish of that depth
STARS = {0: 1, 1: 3, 2: 2, 3: 3, 4: 5}
APPEAR = {0: 1.0, 1: 1.0, 2: 0.7, 3: 0.45, 4: 0.25}
COUNT = {0: 7, 1: 1, 2: 3, 3: 2, 4: 1}
GEAR_WEIGHT = dict(rod=1.0, sinker=0.9, hook=0.7, mat=0.8, knife=0.45, light=0.35)
CUSTOMER_PAY = 1.25      # coins a customer pays per point of hunger, on average over the queue
TRIPS_SCALE = 1.5        # trips of income an upgrade costs, against the curve in price_tables

# Population. A kind's count follows the height of its band (a kind spread over 200 m needs about twice the
# creatures of one over 100 m) instead of being fixed per rarity, so the water holds a planned number of creatures
# per metre of depth at every depth. Densities are creatures per metre over the sea's whole 50-unit width; the
# camera sees about 8 m of that (its 20 x 11 units plus a creature's size, measured with `kelpline-bench census`),
# so 0.5 per metre is about 4 creatures in view. How many is set by what the hook can take (density_target).
FILL_MARGIN = 2.5         # the catch limit of matched gear fills over this many lines of water
DENSITY_MAX = 0.75        # about 6 in view: lively, never crowded
DENSITY_MIN = 0.14        # about 1 in view where the longest lines fish
BAG = 10                  # the bag holds 10 until it is enlarged, which caps what one trip brings home
# The first trips of a sea fish its top with a short line (30 m in the bay), and the water there counts for the
# whole first impression: it holds more, so a new player meets several creatures in the first dive and most dives
# catch something. The creatures live 5 units under their band's top (about 9 m below the rod tip in the game),
# so the first line reaches their first 20 m or so.
SHALLOWS = 30             # metres of band depth
DENSITY_SHALLOWS = 2.2    # about 17 in view: a crowded reef under the boat, thinning to the plan below
# Share of the water each kind takes against a common fish of the same band (fish), sea food against that.
SHARE = {0: 1.0, 2: 0.45, 3: 0.2, 4: 0.05}
SEAFOOD_SHARE = {0: 0.2, 2: 0.06, 3: 0.05}
COUNT_CAP = {3: 4, 4: 1}  # a legendary stays a find, the mythic fish is one of a kind
# Catches of a sinking hook per metre for one creature per metre of depth. The creatures swim across the hook's
# path at about FISH_SPEED units a second, so a slow hook meets more of them per metre: the rate is
# CONTACT x (1 + (FISH_SPEED / hook speed)^2), the hook sinking at 0.8 x the rod's speed. Measured with
# `kelpline-bench census --catch` on real trips in the bay (levels 1, 10, 20 and 40 of the rod: 0.068, 0.05,
# 0.038 and 0.038 a metre at 2.5, 3.1, 3.7 and 5 m/s, ten seeds each). The player model steers neither into fish
# nor round them.
CONTACT = 0.03
FISH_SPEED = 2.0
HOOK_RADIUS = 0.4         # units; a creature's strike circle is 0.8 x its size, so big creatures meet the hook more


def contact_rate(speed):
    """Meetings per metre of descent for one creature (of size 1) per metre of water, at a rod speed in m/s."""
    return CONTACT * (1.0 + (FISH_SPEED / (0.8 * speed)) ** 2)


def size_factor(size):
    """Meetings with a creature of this size against one of size 1 (the bay's, which CONTACT was measured on)."""
    return (HOOK_RADIUS + 0.8 * size) / (HOOK_RADIUS + 0.8)
STEER = 1.0


def nice(x):
    """Rounds to a number a designer would write: two significant digits from 100 on, else to 5 (at least 5)."""
    if x < 100:
        return max(5, int(round(x / 5.0)) * 5)
    mag = 10 ** (int(math.log10(x)) - 1)
    return int(round(x / mag)) * mag


def lerp(a, b, t, power=1.0):
    return a + (b - a) * (t ** power)


class Area:
    def __init__(self, index):
        self.index = index
        self.p = R.AREAS[index]

    # Gear curves over the progress t in [0, 1] of that gear's table.
    def rod_length(self, t): return lerp(*self.p["rod"], t, 1.25)
    def rod_speed(self, t): return lerp(*self.p["speed"], t)
    def sinker(self, t): return lerp(*self.p["sinker"], t, 1.15)
    def hook(self, t): return lerp(*self.p["hook"], t, 1.6)
    def knife(self, t): return lerp(*self.p["knife"], t, 1.3)
    def mat(self, t): return lerp(*self.p["mat"], t)
    def light(self, t): return lerp(*self.p["light"], t)

    def reach(self, t):
        return self.rod_length(t) + self.sinker(t)

    def progress_at(self, depth):
        lo, hi = 0.0, 1.0
        if depth <= self.reach(0):
            return 0.0
        for _ in range(40):
            mid = (lo + hi) / 2
            if self.reach(mid) < depth:
                lo = mid
            else:
                hi = mid
        return hi

    def common_value(self, depth):
        return self.p["v0"] * math.exp(depth / self.p["tau"])


def creature(area, fid, ftype, key, rarity, lo, hi, size, **extra):
    mid = (lo + hi) / 2.0
    t = area.progress_at(mid)
    row = dict(id=fid, type=ftype, key=key, rarity=rarity, lo=lo, hi=hi, size=size, star=STARS[rarity],
               hp=max(1, int(area.hook(t) * STRIKES[rarity])), scaleCount=0, scaleDurability=0,
               maxCount=COUNT[rarity], appear=APPEAR[rarity], cash=0, linMin=0, linMax=0, linWorth=0)
    if rarity == 0 and lo < SHALLOWS:
        # The commons of the shallows fall to one strike of the sea's first hook, so the crowded top of a sea
        # gives catches and not only fish darting off.
        row["hp"] = min(row["hp"], max(1, int(round(area.hook(0)))))
    value = area.common_value(mid) * VALUE[rarity]
    if ftype in (1, 2):
        row["scaleCount"] = nice(value)
        row["scaleDurability"] = max(1, int(round(area.knife(t) * DURABILITY[rarity])))
        row["cash"] = row["scaleCount"]
    elif ftype == 3:
        row["cash"] = nice(value * 0.6)
        row["hp"] = max(1, row["hp"] // 2)
        row["maxCount"] = 3 if rarity == 0 else 1
    row.update(extra)
    return row


def area_creatures(a, shallows=True):
    area = Area(a)
    base = 10000 * (a + 1)
    rows, names = [], []
    for n, (key, en, zh, rarity, lo, hi, size) in enumerate(R.FISH[a], 1):
        row = creature(area, base + 1000 + n, 1, key, rarity, lo, hi, size)
        if a == 1:  # dragon scales dropped by a perfect scrape in the Dragon Gate sea
            row.update(linMin=2 + n // 3, linMax=5 + n // 2, linWorth=1 + n // 5)
        rows.append(row)
        names.append((key, en, zh))
    if a == 1:
        n0 = len(R.FISH[a])
        for i, (key, en, zh, depth, size) in enumerate(R.GATEKEEPERS):
            row = creature(area, base + 1000 + n0 + 1 + i, 1, key, 1, depth - 20, depth + 20, size,
                           linMin=20 + 10 * i, linMax=30 + 10 * i, linWorth=2)
            row["star"] = 3
            rows.append(row)
            names.append((key, en, zh))
        key, en, zh, depth, size = R.DRAGON
        row = creature(area, base + 1000 + n0 + len(R.GATEKEEPERS) + 1, 1, key, 2, depth - 40, depth + 40, size,
                       linMin=100, linMax=150, linWorth=3)
        row.update(hp=int(area.hook(area.progress_at(depth)) * 12), star=5, maxCount=1, appear=1.0, fixed=True,
                   scaleCount=nice(area.common_value(depth) * 6))
        row["cash"] = row["scaleCount"]
        rows.append(row)
        names.append((key, en, zh))
    if a == 0:
        for n, (key, en, zh, rarity, lo, hi, size) in enumerate(R.FESTIVAL_FISH, 1):
            row = creature(area, base + 2000 + n, 2, key, rarity, lo, hi, size)
            row.update(maxCount=2, appear=1.0, star=0)
            rows.append(row)
            names.append((key, en, zh))
    for n, (key, en, zh, rarity, lo, hi, size) in enumerate(R.SEAFOOD[a], 1):
        rows.append(creature(area, base + 3000 + n, 3, key, rarity, lo, hi, size))
        names.append((key, en, zh))
    if a == 0:
        for n, (key, en, zh, material, lo, hi) in enumerate(R.FESTIVAL_ITEMS, 1):
            row = creature(area, base + 4000 + n, 4, key, 0, lo, hi, 0.7)
            row.update(hp=1, maxCount=4, appear=1.0, star=0, cash=material)
            rows.append(row)
            names.append((key, en, zh))
    if a == 1:
        key, en, zh, lo, hi = R.DRAGON_CHEST
        row = creature(area, base + 5001, 5, key, 0, lo, hi, 1.0)
        row.update(hp=1, maxCount=2, appear=0.5, star=0, linMin=10, linMax=10, linWorth=5, icon="DragonScaleChest")
        rows.append(row)
        names.append((key, en, zh))
    populate(area, rows, shallows)
    return rows, names


def density_target(area, rows, depth, shallows=True):
    """Creatures per metre planned at depth: as many as the catch limit over the line of the gear that first
    fishes there (with a margin, so the line rather than the catch usually ends a matched trip), within the
    lively-shallows and never-empty bounds; rows are the area's creatures (their mean size there counts)."""
    t = area.progress_at(depth)
    catch_share = 1.0 / STRIKES[0]  # a matched hook catches a common fish in about two strikes of three
    here = [c for c in rows if scaled(c) and c["lo"] <= depth < c["hi"]]
    size = sum(c["size"] for c in here) / len(here) if here else 1.0
    rate = contact_rate(area.rod_speed(t)) * size_factor(size) * STEER * catch_share
    wanted = min(area.mat(t), BAG) / (FILL_MARGIN * area.rod_length(t) * rate)
    if shallows and depth < SHALLOWS:
        return DENSITY_SHALLOWS
    return max(DENSITY_MIN, min(DENSITY_MAX, wanted))


def scaled(c):
    """Kinds whose count follows the population targets: ordinary fish and sea food (the gatekeepers, the dragon,
    the festival kinds and the chests keep their own counts)."""
    if c["type"] == 1:
        return c["rarity"] in SHARE and not c.get("fixed")
    return c["type"] == 3


def density(rows, depth):
    """Creatures per metre at depth for the counts in rows (a kind spreads evenly over its band)."""
    return sum(c["maxCount"] * c["appear"] / max(1, c["hi"] - c["lo"]) for c in rows
               if c["lo"] <= depth < c["hi"] and c["rarity"] != 1)


def populate(area, rows, shallows=True):
    """Sets the counts of the scaled kinds so the water holds about density_target(d) creatures per metre at every
    depth d: at each depth the water still free after the fixed kinds is split among the kinds living there by
    their shares, and a kind's count is what it gets summed over its band (it spreads evenly over the band)."""
    kinds = [c for c in rows if scaled(c)]
    share = {c["id"]: (SHARE if c["type"] == 1 else SEAFOOD_SHARE)[c["rarity"]] for c in kinds}
    fixed = [c for c in rows if not scaled(c) and c["rarity"] != 1]
    got = {c["id"]: 0.0 for c in kinds}
    step = 5
    for depth in range(0, max(c["hi"] for c in kinds), step):
        here = [c for c in kinds if c["lo"] <= depth < c["hi"]]
        if not here:
            continue
        free = density_target(area, rows, depth, shallows) - density(fixed, depth)
        total = sum(share[c["id"]] for c in here)
        for c in here:
            got[c["id"]] += max(0.0, free) * share[c["id"]] / total * step
    for c in kinds:
        count = max(1, int(round(got[c["id"]] / c["appear"])))
        c["maxCount"] = min(count, COUNT_CAP.get(c["rarity"], count))


def gear_tables(a):
    area = Area(a)
    lv = area.p["levels"]
    out = {}
    for kind, n in lv.items():
        rows = []
        for level in range(1, n + 1):
            t = (level - 1) / (n - 1)
            rows.append(dict(level=level, id=(level + 4) // 5, t=t))
        out[kind] = rows
    for r in out["rod"]:
        r.update(time=20 + 2 * r["level"], speed=round(area.rod_speed(r["t"]), 2), length=int(round(area.rod_length(r["t"]))))
    for r in out["sinker"]:
        r.update(depth=int(round(area.sinker(r["t"]) / 5.0)) * 5)
    for r in out["hook"]:
        r.update(damage=max(1, int(round(area.hook(r["t"])))))
    for r in out["knife"]:
        r.update(damage=max(1, int(round(area.knife(r["t"])))), speed=int(round(2500 + 9500 * r["t"], -2)))
    for r in out["mat"]:
        r.update(maxFishCount=int(round(area.mat(r["t"]))))
    for r in out["light"]:
        r.update(range=round(area.light(r["t"]), 1))
    return out


def income_per_trip(area, creatures, depth, fish_count):
    """Coins of one trip that reaches depth: the catch is the fish living in the lower part of the reach."""
    band = [c for c in creatures if c["type"] == 1 and c["rarity"] != 1 and c["lo"] <= depth and c["hi"] >= 0.55 * depth]
    if not band:
        band = [min((c for c in creatures if c["type"] == 1), key=lambda c: c["lo"])]
    weights = [c["maxCount"] * c["appear"] for c in band]
    avg = sum(c["scaleCount"] * w for c, w in zip(band, weights)) / sum(weights)
    food = [c for c in creatures if c["type"] == 3 and c["lo"] <= depth]
    food_coins = 0.35 * sum(c["cash"] for c in food)
    return fish_count * avg * CUSTOMER_PAY + food_coins


def trip_income(area, creatures, t):
    """Coins of one trip with the gear of progress t: the sinker carries the hook to its depth once it is unlocked
    (from a third of the way on), then the hook fishes down its line until the line or the catch limit ends it."""
    sink = area.sinker(t) if t >= 1.0 / 3.0 else 0.0
    end = min(sink + area.rod_length(t), area.p["fish_bottom"])
    return dive(creatures, sink, end, min(area.mat(t), BAG), area.hook(t), area.rod_speed(t))[2]


def price_tables(a, gear, creatures):
    area = Area(a)
    for kind, rows in gear.items():
        for r in rows:
            if r["level"] == len(rows):
                r["price"] = 0 if kind != "rod" else nice(rows[-2]["price"] * 1.5)
                continue
            t = r["t"]
            depth = min(area.reach(t), area.p["fish_bottom"])
            trips = TRIPS_SCALE * (0.15 + 0.9 * t ** 1.3)
            r["price"] = nice(GEAR_WEIGHT[kind] * trips * trip_income(area, creatures, t))
        rows[-1]["price"] = nice(rows[-2]["price"] * 1.5)


def dive(creatures, start, end, limit, damage, speed):
    """One descent of the hook from start to end metres (the sinker carries it to start without catching): the
    contacts with the creatures it passes, the share of them the hook's damage catches at once (a creature that
    survives a strike darts off), until the catch limit ends the trip. Returns (catch, deepest metre, coins)."""
    step = 5.0
    catch, coins, depth = 0.0, 0.0, float(start)
    while depth < end and catch < limit:
        gained, paid = 0.0, 0.0
        for c in creatures:
            if c["rarity"] == 1 or not c["lo"] <= depth < c["hi"]:
                continue
            n = c["maxCount"] * c["appear"] / max(1, c["hi"] - c["lo"]) * contact_rate(speed) * STEER * step
            n *= size_factor(c["size"])
            n *= min(1.0, damage / max(1, c["hp"]))
            gained += n
            if c["type"] in (1, 2):
                paid += n * c["scaleCount"] * CUSTOMER_PAY
            elif c["type"] == 3:
                paid += n * c["cash"]
        part = min(1.0, (limit - catch) / gained) if gained > 0 else 1.0
        catch += gained * part
        coins += paid * part
        depth += step * part
    return catch, min(depth, end), coins


def simulate(a, gear, creatures, cfg):
    """Plays an attentive player: dive, sell everything, buy the cheapest useful upgrade (rod first on ties)."""
    area = Area(a)
    levels = {k: 1 for k in gear}
    money, minutes, trips = 0.0, 0.0, 0
    best = 0
    marks = {}
    thresholds = [100, 200, 300, 400, 600, 800, 1000, 1400, 2000]
    bag = BAG
    while trips < 3000:
        rod = gear["rod"][levels["rod"] - 1]
        sink = gear["sinker"][levels["sinker"] - 1]["depth"] if best >= cfg["sinkerUnlock"] else 0
        reach = min(rod["length"] + sink, area.p["fish_bottom"])
        mat = gear["mat"][levels["mat"] - 1]["maxFishCount"]
        damage = gear["hook"][levels["hook"] - 1]["damage"]
        catch, depth, coins = dive(creatures, sink, reach, min(mat, bag), damage, rod["speed"])
        speed = rod["speed"] * 0.8 / 0.7
        seconds = (sink / (4 * speed) + (depth - sink) / speed + min(5.0, 0.01 * depth * 0.7 + 0.3) + catch * 7.0
                   + 15.0)
        minutes += seconds / 60.0
        trips += 1
        money += coins
        best = max(best, depth)
        for th in thresholds:
            if best >= th - 0.5 and th not in marks:
                marks[th] = (round(minutes, 1), trips)
        while True:
            options = []
            for kind, rows in gear.items():
                if levels[kind] >= len(rows):
                    continue
                if kind == "sinker" and best < cfg["sinkerUnlock"]:
                    continue
                if kind == "light" and best < cfg["lightUnlock"]:
                    continue
                if kind == "mat" and gear["mat"][levels["mat"] - 1]["maxFishCount"] >= bag:
                    continue
                price = rows[levels[kind] - 1]["price"]
                options.append((price / GEAR_WEIGHT[kind], price, kind))
            if not options:
                break
            _, price, kind = min(options)
            if price > money:
                break
            money -= price
            levels[kind] += 1
        if depth >= area.p["fish_bottom"] - 0.5 or (all(levels[k] >= len(gear[k]) for k in gear) and trips > 400):
            break
    return dict(marks=marks, minutes=round(minutes, 1), trips=trips, levels=levels)


def write_csv(path, header, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = [",".join(header)] + [",".join(str(c) for c in row) for row in rows]
    for line in lines:
        assert "\r" not in line and "\n" not in line
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def fmt(x):
    if isinstance(x, float):
        s = f"{x:.3f}".rstrip("0").rstrip(".")
        return s if s else "0"
    return str(x)


def build(report=False):
    names = []  # (key, English, Chinese)
    area_names = {}
    summaries = {}
    # Shared tables.
    write_csv(CSV / "def" / "MapConfig.csv",
              ["index", "lockType", "uniteMap", "condition", "name", "nameCN", "eggCount", "eggRatio"],
              [[a, p["map"]["lockType"], p["map"]["uniteMap"], p["map"]["condition"], p["en"], p["zh"],
                p["map"]["eggCount"], fmt(p["map"]["eggRatio"])] for a, p in R.AREAS.items()])
    rows = []
    for egg, species in R.AQUARIUM.items():
        for n, (key, en, zh, rarity, time, lo, hi, price, wn, wh, size) in enumerate(species, 1):
            rows.append([100 * (egg + 1) + n, "am_" + key, rarity, time, lo, hi, egg, price, wn, wh, fmt(size),
                         fmt(round(size * 1.2, 2))])
            names.append(("am_" + key, en, zh))
    write_csv(CSV / "def" / "AquariumFishConfig.csv",
              ["id", "name", "rarity", "time", "minGen", "maxGen", "egg", "price", "weightNormal", "weightHigher",
               "size", "sizeUI"], rows)
    for table, skins, prefix in (("RoleConfig", R.ROLES, "role"), ("ShipConfig", R.SHIPS, "ship")):
        rows = []
        for sid, en, zh, utype, cond, area, buff in skins:
            if utype == 2:
                an, az = R.AREAS[area]["en"], R.AREAS[area]["zh"]
                cn, desc = f"在{az}到达{{0}}米解锁", f"Reach {{0}} m in {an}"
            elif utype == 3:
                cn, desc = "观看广告解锁", "Watch an ad to unlock"
            elif utype == 4:
                cn, desc = ("端午活动获得", "Earn it in the Dragon Boat festival") if area == 0 else \
                    ("龙门活动获得", "Earn it at the Dragon Gate")
                if sid == 9:
                    cn, desc = "兑换码获得", "Redeem a gift code"
            else:
                cn, desc = "免费领取", "Free to claim"
            rows.append([sid, utype, cond, area, fmt(buff), cn, desc])
            names.append((f"{prefix}_{sid}", en, zh))
        write_csv(CSV / "def" / f"{table}.csv",
                  ["id", "unlockType", "condition", "area", "buff", "conditionDescCN", "conditionDesc"], rows)
    write_csv(CSV / "def" / "MissionConfig.csv", ["id", "need", "activityPoint"],
              [[0, 3, 20], [1, 40, 20], [2, 10, 20], [3, 15, 20], [4, 12, 20]])
    write_csv(CSV / "def" / "MissionRewardConfig.csv", ["need", "reward"],
              [[20, 50], [40, 100], [60, 150], [80, 250], [100, 500]])
    write_csv(CSV / "def" / "ExchangeConfig.csv", ["code", "rewardType", "rewardId", "amount", "name"],
              [list(row) for row in R.EXCHANGE_CODES])
    write_csv(CSV / "def" / "AdWatchCountRewardConfig.csv", ["need", "reward"],
              [[1, 100], [3, 200], [5, 300], [10, 500], [20, 800], [35, 1200], [50, 2000], [75, 3000],
               [100, 5000], [150, 8000]])

    for a, p in R.AREAS.items():
        folder = CSV / str(a)
        creatures, cnames = area_creatures(a)
        names.extend(cnames)
        area_names[a] = p
        write_csv(folder / f"Config_{a}.csv", ["name", "value"], [[k, v] for k, v in p["config"].items()])
        header = ["id", "type", "name", "rarity", "star", "hp", "scaleCount", "scaleDurability", "size", "icon",
                  "minDepth", "maxDepth", "maxCount", "season", "cash", "appear", "note", "band", "linMin", "linMax",
                  "linWorth"]
        write_csv(folder / f"FishConfig_{a}.csv", header, [[
            c["id"], f"{c['type']}_{TYPE_LABEL[c['type']]}", c["key"], f"{c['rarity']}_{RARITY_LABEL[c['rarity']]}",
            c["star"], c["hp"], c["scaleCount"], c["scaleDurability"], fmt(c["size"]), c.get("icon", c["id"]),
            c["lo"], c["hi"], c["maxCount"], "0_allyear", c["cash"], fmt(c["appear"]),
            dict((k, e) for k, e, _ in cnames)[c["key"]], f"{c['lo']}-{c['hi']}m", c["linMin"], c["linMax"],
            c["linWorth"]] for c in creatures])

        gear = gear_tables(a)
        # Prices follow the planned water: the crowded shallows are a head start for a new player, not a reason
        # for dearer first upgrades.
        price_tables(a, gear, area_creatures(a, shallows=False)[0])
        write_csv(folder / f"KnifeConfig_{a}.csv", ["level", "id", "speed", "damage", "price"],
                  [[r["level"], r["id"], r["speed"], r["damage"], r["price"]] for r in gear["knife"]])
        write_csv(folder / f"RodConfig_{a}.csv", ["level", "id", "time", "speed", "length", "price"],
                  [[r["level"], r["id"], r["time"], fmt(r["speed"]), r["length"], r["price"]] for r in gear["rod"]])
        write_csv(folder / f"HookConfig_{a}.csv", ["level", "id", "damage", "price"],
                  [[r["level"], r["id"], r["damage"], r["price"]] for r in gear["hook"]])
        write_csv(folder / f"HookMatConfig_{a}.csv", ["level", "id", "maxFishCount", "price"],
                  [[r["level"], r["id"], r["maxFishCount"], r["price"]] for r in gear["mat"]])
        write_csv(folder / f"SinkerConfig_{a}.csv", ["level", "id", "depth", "price"],
                  [[r["level"], r["id"], r["depth"], r["price"]] for r in gear["sinker"]])
        write_csv(folder / f"LightConfig_{a}.csv", ["level", "id", "range", "price"],
                  [[r["level"], r["id"], fmt(r["range"]), r["price"]] for r in gear["light"]])

        # Customers: hunger grows along the queue, later customers pay a little more per point of hunger.
        rows = []
        area = Area(a)
        d1 = area.common_value(0) * 2.0
        for s, (key, en, zh, ctype) in enumerate(R.CUSTOMERS[a], 1):
            degree = nice(d1 * (1.42 ** (s - 1)))
            cash = nice(degree * (1.0 + 0.05 * (s - 1)))
            t = min(1.0, (s - 1) / 11.0)
            endurance = max(1, int(round(area.knife(t * 0.6)))) if ctype == 2 else 0
            lin = 5 + 3 * s if a == 1 else 0
            egg = 0.0 if s < 5 else round(0.02 + 0.005 * (s - 5), 3)
            rows.append([1000 * (a + 1) + s, s, f"{ctype}_{'help' if ctype == 2 else 'eat'}", "cust_" + key, degree,
                         cash, "0_none", 1, 10 + 2 * s, endurance, lin, fmt(egg)])
            names.append(("cust_" + key, en, zh))
        write_csv(folder / f"CustomerConfig_{a}.csv",
                  ["id", "sortId", "type", "name", "degree", "cash", "like", "likeRatio", "weight", "endurance",
                   "lin", "eggRatio"], rows)

        # Album star boxes: thresholds at shares of every star the area's album holds.
        fish_stars = sum(c["star"] for c in creatures if c["type"] == 1)
        food_stars = sum(c["star"] for c in creatures if c["type"] == 3)
        perfect_stars = sum(c["star"] for c in creatures if c["scaleCount"] > 0 and c["type"] not in (2, 4))
        total = fish_stars + food_stars + perfect_stars
        rows = []
        for i, share in enumerate([0.08, 0.18, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0], 1):
            condition = max(1, int(round(total * share)))
            depth = min(area.p["fish_bottom"], area.p["fish_bottom"] * share)
            coins = nice(income_per_trip(area, creatures, depth, 6) * (1.5 + share))
            rows.append([i, condition, "101_money", coins, "102_bait", 2 + i // 2])
        write_csv(folder / f"StarRewardConfig_{a}.csv",
                  ["id", "condition", "prop1", "count1", "prop2", "count2"], rows)
        write_csv(folder / f"PropConfig_{a}.csv", ["id", "name"], [[101, "money"], [102, "bait"]])
        summaries[a] = dict(sim=simulate(a, gear, creatures, p["config"]), gear=gear, creatures=creatures,
                            stars=total)

    names += [(f"knife_{i}", en, zh) for i, (en, zh) in enumerate(R.KNIFE_TIERS, 1)]
    names += [(f"rod_{i}", en, zh) for i, (en, zh) in enumerate(R.ROD_TIERS, 1)]
    names += [(f"hook_{i}", en, zh) for i, (en, zh) in enumerate(R.HOOK_TIERS, 1)]
    names += [(f"hookMat_{i}", en, zh) for i, (en, zh) in enumerate(R.HOOKMAT_TIERS, 1)]
    names += [(f"egg_{i}", en, zh) for i, (en, zh) in R.EGGS.items()]
    names += [(f"rarity_{i}", en, zh) for i, (en, zh) in enumerate(R.RARITIES)]
    names += [(f"zika_{i}", en, zh) for i, (en, zh) in enumerate(R.FESTIVAL_CARDS)]
    lines = ["# Names used by the configuration tables. Written by tools/content_design/tables.py from its roster;",
             "# change the roster and run the script rather than editing this file.", "key\tEnglish\tChineseSimplified"]
    lines += [f"{k}\t{en}\t{zh}" for k, en, zh in names]
    NAMES.parent.mkdir(parents=True, exist_ok=True)
    NAMES.write_text("\n".join(lines) + "\n", encoding="utf-8")

    if report:
        for a, s in summaries.items():
            sim = s["sim"]
            g = s["gear"]
            print(f"area {a} {R.AREAS[a]['en']}: {sim['trips']} trips, {sim['minutes']} min to the bottom; "
                  f"album stars {s['stars']}")
            print("  first depth marks (minutes, trips):", sim["marks"])
            print("  levels at the end:", sim["levels"])
            for kind in ("rod", "sinker", "hook", "mat", "knife", "light"):
                rows = g[kind]
                picks = [rows[i] for i in (0, 1, 4, 9, len(rows) // 2, len(rows) - 2, len(rows) - 1)]
                print(f"  {kind:6s}", ", ".join(f"L{r['level']}:{r['price']}" for r in picks))
            print("  rod length", [r["length"] for r in g["rod"][::5]], "sinker", [r["depth"] for r in g["sinker"][::5]])


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--report", action="store_true", help="print the progression the tables give")
    build(ap.parse_args().report)
