"""The creatures, customers, skins and aquarium species of the four sea areas, with their names.

Ids are stable: the art is generated from them. Fish ids are 10000 x (area + 1) + 1000 x type + n, so the id alone
tells the area and the kind. Only the mood and the placement of a creature are written here; its numbers (health,
scale value, durability) are derived from its depth band by tables.py.

Rarity 1 is reserved for the gatekeepers of the dragon sea (any rarity-1 creature in a sea joins the gatekeeper
chain) and rarity 2 in the dragon sea is the dragon itself (catching one restarts the chain), so the other seas use
rarities 0, 2, 3, 4 and the dragon sea's ordinary fish 0 and 3.
"""

# Sea-area parameters. reach: deepest point the top rod plus the top sinker get to; v0/tau: scale value of a common
# fish is v0 * exp(depth / tau); levels: number of levels per gear kind.
AREAS = {
    0: dict(key="bay", en="Sunlit Bay", zh="阳光海湾", reach=760, fish_bottom=700, v0=20.0, tau=165.0,
            rod=(30, 440), speed=(2.5, 5.0), sinker=(20, 320), knife=(1, 12), hook=(1, 40), mat=(3, 12),
            light=(6.0, 20.0), levels=dict(knife=35, rod=40, hook=40, mat=30, sinker=30, light=30),
            config=dict(defBait=30, minLight=150, maxLight=450, lightMeter=40, lightUnlock=120, sinkerUnlock=100,
                        mapUnlock=200, activityDuanWuDate="2027-06-20", activityLongLin="False"),
            map=dict(lockType=0, uniteMap=0, condition=0, eggCount=2, eggRatio=0.3)),
    1: dict(key="dragon", en="Dragon Sea", zh="龙之海", reach=1100, fish_bottom=1000, v0=60.0, tau=240.0,
            rod=(60, 640), speed=(3.0, 6.0), sinker=(40, 460), knife=(2, 18), hook=(2, 70), mat=(4, 14),
            light=(7.0, 22.0), levels=dict(knife=40, rod=45, hook=45, mat=30, sinker=35, light=30),
            config=dict(defBait=30, minLight=250, maxLight=700, lightMeter=40, lightUnlock=200, sinkerUnlock=250,
                        mapUnlock=0, activityDuanWuDate="2027-06-20", activityLongLin="True"),
            map=dict(lockType=1, uniteMap=0, condition=300, eggCount=2, eggRatio=0.35)),
    2: dict(key="storm", en="Storm Sea", zh="风暴海", reach=1460, fish_bottom=1400, v0=150.0, tau=330.0,
            rod=(90, 840), speed=(3.5, 7.0), sinker=(60, 620), knife=(3, 26), hook=(3, 110), mat=(5, 16),
            light=(8.0, 24.0), levels=dict(knife=45, rod=50, hook=50, mat=35, sinker=40, light=35),
            config=dict(defBait=35, minLight=200, maxLight=650, lightMeter=40, lightUnlock=180, sinkerUnlock=300,
                        mapUnlock=0, activityDuanWuDate="2027-06-20", activityLongLin="False"),
            map=dict(lockType=1, uniteMap=1, condition=600, eggCount=3, eggRatio=0.35)),
    3: dict(key="abyss", en="The Abyss", zh="深渊", reach=2100, fish_bottom=2000, v0=400.0, tau=420.0,
            rod=(120, 1200), speed=(4.0, 8.0), sinker=(80, 900), knife=(4, 36), hook=(4, 160), mat=(6, 18),
            light=(9.0, 26.0), levels=dict(knife=50, rod=50, hook=50, mat=40, sinker=45, light=40),
            config=dict(defBait=40, minLight=60, maxLight=300, lightMeter=40, lightUnlock=50, sinkerUnlock=300,
                        mapUnlock=0, activityDuanWuDate="2027-06-20", activityLongLin="False"),
            map=dict(lockType=1, uniteMap=2, condition=1000, eggCount=3, eggRatio=0.4)),
}

# Ordinary fish: (key, English, Chinese, rarity, minDepth, maxDepth, size).
FISH = {
    0: [
        ("sandgoby", "Sand Goby", "沙虾虎鱼", 0, 0, 40, 0.7),
        ("sunnyclown", "Sunny Clownfish", "阳光小丑鱼", 0, 5, 60, 0.7),
        ("reeftang", "Reef Tang", "珊瑚刺尾鱼", 0, 20, 90, 0.8),
        ("stripedsnapper", "Striped Snapper", "条纹笛鲷", 0, 40, 130, 0.9),
        ("puffball", "Puffball", "圆鼓河豚", 2, 50, 150, 0.8),
        ("coralgrouper", "Coral Grouper", "珊瑚石斑", 0, 80, 200, 1.1),
        ("bluefinmackerel", "Bluefin Mackerel", "蓝鳍鲭鱼", 0, 110, 250, 1.0),
        ("seahorsesage", "Seahorse Sage", "海马长老", 3, 130, 260, 0.7),
        ("kelpbass", "Kelp Bass", "海带鲈鱼", 0, 160, 320, 1.1),
        ("lanternsardine", "Lantern Sardine", "灯笼沙丁鱼", 0, 200, 380, 0.7),
        ("ribbonoarfish", "Ribbon Oarfish", "丝带皇带鱼", 2, 250, 450, 1.6),
        ("tidemantaray", "Tide Manta", "潮汐蝠鲼", 3, 300, 500, 1.7),
        ("moonwrasse", "Moon Wrasse", "月光隆头鱼", 0, 350, 560, 1.0),
        ("duskbarracuda", "Dusk Barracuda", "暮色梭鱼", 2, 420, 640, 1.3),
        ("sunscalesovereign", "Sunscale Sovereign", "金鳞之王", 4, 560, 700, 1.9),
        ("glassyeel", "Glassy Eel", "玻璃鳗", 0, 480, 700, 1.2),
    ],
    1: [
        ("jadecarp", "Jade Carp", "翡翠鲤", 0, 0, 60, 0.8),
        ("goldkoi", "Golden Koi", "金锦鲤", 0, 20, 120, 0.9),
        ("lanternfish", "Lantern Fish", "灯笼鱼", 0, 60, 200, 0.8),
        ("cloudfin", "Cloudfin", "祥云鳍鱼", 3, 100, 260, 1.0),
        ("whiskerloach", "Whisker Loach", "长须泥鳅", 0, 150, 330, 0.9),
        ("pearlbream", "Pearl Bream", "珍珠鲷", 0, 220, 420, 1.0),
        ("inkscale", "Inkscale", "墨鳞鱼", 0, 300, 520, 1.1),
        ("thunderpike", "Thunder Pike", "雷纹狗鱼", 3, 380, 620, 1.3),
        ("phoenixtail", "Phoenix Tail", "凤尾鱼", 0, 460, 720, 1.1),
        ("stonesturgeon", "Stone Sturgeon", "石纹鲟", 0, 560, 840, 1.5),
        ("emperorsalmon", "Emperor Salmon", "帝王鲑", 3, 660, 940, 1.4),
        ("pagodaray", "Pagoda Ray", "宝塔鳐", 0, 760, 1000, 1.6),
    ],
    2: [
        ("squallherring", "Squall Herring", "暴风鲱鱼", 0, 0, 70, 0.7),
        ("slatecod", "Slate Cod", "石板鳕鱼", 0, 30, 140, 0.9),
        ("raindropdarter", "Raindrop Darter", "雨滴镖鱼", 0, 70, 210, 0.7),
        ("galeskipper", "Gale Skipper", "疾风飞鱼", 2, 100, 280, 0.9),
        ("thunderhead", "Thunderhead", "雷首鱼", 0, 160, 360, 1.1),
        ("wavebreaker", "Wavebreaker", "破浪鲔", 0, 230, 450, 1.2),
        ("mistmarlin", "Mist Marlin", "雾隐旗鱼", 3, 300, 540, 1.5),
        ("boltpike", "Bolt Pike", "闪电狗鱼", 0, 380, 630, 1.1),
        ("tempestangler", "Tempest Angler", "风暴鮟鱇", 2, 460, 730, 1.2),
        ("stormsnapper", "Storm Snapper", "风暴笛鲷", 0, 540, 830, 1.0),
        ("cyclonetuna", "Cyclone Tuna", "旋风金枪鱼", 0, 640, 930, 1.4),
        ("galvanicray", "Galvanic Ray", "电鳐", 3, 740, 1030, 1.5),
        ("nimbusgrouper", "Nimbus Grouper", "雨云石斑", 0, 840, 1120, 1.3),
        ("lightningeel", "Lightning Eel", "闪电鳗", 2, 940, 1220, 1.4),
        ("drownedlantern", "Drowned Lantern", "沉灯鱼", 0, 1040, 1300, 1.0),
        ("krakenspawn", "Kraken Spawn", "幼年海怪", 3, 1120, 1360, 1.6),
        ("hurricanewhale", "Hurricane Whale", "飓风鲸", 4, 1240, 1400, 2.2),
        ("ironjaw", "Ironjaw", "铁颚鱼", 0, 1160, 1400, 1.3),
    ],
    3: [
        ("glowtetra", "Glow Tetra", "荧光灯鱼", 0, 0, 90, 0.6),
        ("hatchetfish", "Hatchetfish", "斧头鱼", 0, 50, 190, 0.7),
        ("vampiresquidfish", "Velvet Dartfish", "天鹅绒镖鱼", 0, 110, 290, 0.8),
        ("starlightjelly", "Starlight Drifter", "星光漂游鱼", 2, 170, 380, 0.9),
        ("fangtooth", "Fangtooth", "尖牙鱼", 0, 240, 480, 0.9),
        ("gulpereel", "Gulper Eel", "宽咽鱼", 0, 320, 580, 1.3),
        ("lampanglerfish", "Lamp Angler", "灯笼鮟鱇", 3, 400, 680, 1.1),
        ("barreleye", "Barreleye", "桶眼鱼", 0, 480, 780, 0.9),
        ("dragonfishdeep", "Deep Dragonfish", "深海龙鱼", 2, 570, 880, 1.2),
        ("snailfish", "Ghost Snailfish", "幽灵狮子鱼", 0, 660, 980, 1.0),
        ("blackswallower", "Black Swallower", "黑叉齿鱼", 0, 760, 1080, 1.1),
        ("opalcoelacanth", "Opal Coelacanth", "蛋白石腔棘鱼", 3, 860, 1190, 1.5),
        ("voidray", "Void Ray", "虚空鳐", 0, 960, 1300, 1.6),
        ("pulsesiphon", "Pulse Siphonfish", "脉冲管鱼", 2, 1060, 1410, 1.2),
        ("abyssgrenadier", "Abyss Grenadier", "深渊长尾鳕", 0, 1160, 1520, 1.2),
        ("crystalhag", "Crystal Hagfish", "水晶盲鳗", 0, 1270, 1640, 1.2),
        ("nebulashark", "Nebula Shark", "星云鲨", 3, 1380, 1760, 2.0),
        ("echoleviathan", "Echo Leviathan", "回声利维坦", 2, 1500, 1880, 2.1),
        ("trenchwarden", "Trench Warden", "海沟守望者", 0, 1620, 2000, 1.4),
        ("lumenqueen", "Lumen Queen", "光之女王", 4, 1780, 2000, 2.3),
    ],
}

# Sea food and debris (type 3): paid at the result screen, album only. (key, English, Chinese, rarity, min, max, size).
SEAFOOD = {
    0: [
        ("sandcrab", "Sand Crab", "沙蟹", 0, 10, 120, 0.7),
        ("pinkshrimp", "Pink Shrimp", "粉虾", 0, 30, 220, 0.6),
        ("oldboot", "Old Boot", "旧靴子", 0, 60, 400, 0.8),
        ("pearloyster", "Pearl Oyster", "珍珠牡蛎", 2, 200, 600, 0.7),
    ],
    1: [
        ("jadeshrimp", "Jade Shrimp", "翡翠虾", 0, 20, 300, 0.6),
        ("templebell", "Sunken Temple Bell", "沉没的古钟", 0, 200, 700, 0.9),
        ("goldabalone", "Golden Abalone", "金鲍鱼", 3, 400, 900, 0.7),
        ("lanternsquid", "Lantern Squid", "灯笼鱿鱼", 0, 100, 600, 0.8),
    ],
    2: [
        ("stormcrab", "Storm Crab", "风暴蟹", 0, 20, 400, 0.8),
        ("driftbottle", "Message in a Bottle", "漂流瓶", 0, 60, 700, 0.6),
        ("rustyanchor", "Rusty Anchor", "生锈的锚", 0, 300, 1000, 1.0),
        ("thunderclam", "Thunder Clam", "雷纹蛤", 2, 500, 1200, 0.7),
        ("oldtyre", "Old Tyre", "旧轮胎", 0, 150, 900, 0.9),
    ],
    3: [
        ("glowsquid", "Glow Squid", "荧光鱿鱼", 0, 40, 600, 0.8),
        ("ventcrab", "Vent Crab", "热泉蟹", 0, 300, 1100, 0.7),
        ("sunkenchest", "Sunken Strongbox", "沉没的宝箱", 3, 900, 1900, 0.9),
        ("deepcan", "Crushed Can", "压扁的罐头", 0, 100, 1400, 0.5),
        ("ghostoctopus", "Ghost Octopus", "幽灵章鱼", 2, 700, 1800, 1.0),
    ],
}

# Dragon Boat festival kinds, in the bay only (the festival button lives there).
# Festival fish (type 2): scraped like fish, hide a character card under their scales.
FESTIVAL_FISH = [
    ("festivalcarp", "Festival Carp", "端午鲤鱼", 3, 20, 260, 0.9),
    ("zongzifish", "Zongzi Puffer", "粽子河豚", 3, 120, 480, 0.9),
]
# Festival items (type 4): the cash cell names the material counter: 1 rice, 2 leaves, 3 rope.
FESTIVAL_ITEMS = [
    ("ricebundle", "Glutinous Rice", "糯米", 1, 10, 300),
    ("reedleaves", "Reed Leaves", "粽叶", 2, 10, 400),
    ("silkrope", "Five-Colour Rope", "五彩绳", 3, 30, 500),
]

# The dragon sea's gatekeeper chain (rarity 1, consecutive ids, each fixed at its place) and the dragon (rarity 2).
GATEKEEPERS = [
    ("gatecrab", "Bronze Gate Crab", "青铜守门蟹", 200, 2.0),
    ("gateturtle", "Jade Gate Turtle", "翡翠守门龟", 400, 2.2),
    ("gateserpent", "Pearl Gate Serpent", "珍珠守门蛇", 600, 2.4),
    ("gatelion", "Golden Gate Lion", "金色守门狮", 800, 2.6),
]
DRAGON = ("seadragon", "Azure Sea Dragon", "苍海神龙", 940, 3.0)
DRAGON_CHEST = ("dragonscalechest", "Dragon-Scale Chest", "龙鳞宝箱", 100, 950)

# Customers: (key, English, Chinese, type) with type 1 eating meat and 2 asking for help with barnacles.
CUSTOMERS = {
    0: [("pelican", "Pete the Pelican", "鹈鹕皮特", 1), ("seal", "Sunny Seal", "阳光海豹", 1),
        ("otter", "Olive Otter", "水獭奥利", 1), ("barnacleturtle", "Mossy Turtle", "长满藤壶的海龟", 2),
        ("gull", "Gus the Gull", "海鸥格斯", 1), ("sailor", "Sailor Sam", "水手山姆", 1),
        ("walrus", "Wally Walrus", "海象沃利", 1), ("dolphin", "Dotty Dolphin", "海豚朵朵", 1),
        ("barnaclewhale", "Old Grey Whale", "老灰鲸", 2), ("penguin", "Captain Penguin", "企鹅船长", 1),
        ("crabchef", "Chef Crab", "螃蟹大厨", 1), ("bayking", "The Bay Mayor", "海湾镇长", 1)],
    1: [("crane", "Jade Crane", "翡翠仙鹤", 1), ("monk", "Fisher Monk", "渔僧", 1),
        ("koispirit", "Koi Spirit", "锦鲤仙", 1), ("barnaclebeast", "Stone Qilin", "石麒麟", 2),
        ("lanternlady", "Lantern Lady", "提灯姑娘", 1), ("tortoise", "Elder Tortoise", "老寿龟", 1),
        ("merchant", "Silk Merchant", "丝绸商人", 1), ("barnaclejunk", "Junk Boat Captain", "帆船船长", 2),
        ("heron", "Grey Heron", "灰鹭", 1), ("dragonkid", "Little Dragon", "小龙崽", 1),
        ("general", "Sea General", "海上将军", 1), ("dragonking", "The Dragon King", "龙王", 1)],
    2: [("stormpetrel", "Storm Petrel", "暴风海燕", 1), ("diver", "Deep Diver", "潜水员", 1),
        ("fisherman", "Old Fisherman", "老渔夫", 1), ("barnaclewreck", "Wreck Ghost", "沉船幽灵", 2),
        ("albatross", "Albatross", "信天翁", 1), ("pirate", "Pirate Pim", "海盗皮姆", 1),
        ("lighthouse", "Lighthouse Keeper", "灯塔守护人", 1), ("barnaclegiant", "Rock Giant", "岩石巨人", 2),
        ("sealion", "Sea Lion", "海狮", 1), ("witch", "Sea Witch", "海巫", 1),
        ("admiral", "Storm Admiral", "风暴上将", 1), ("thunderbird", "Thunderbird", "雷鸟", 1)],
    3: [("anglerkid", "Angler Kid", "鮟鱇小子", 1), ("jellyqueen", "Jelly Queen", "水母女王", 1),
        ("submarine", "Submarine Crew", "潜艇船员", 1), ("barnaclesub", "Rusty Submarine", "生锈的潜艇", 2),
        ("octopus", "Professor Octopus", "章鱼教授", 1), ("ghostship", "Ghost Sailor", "幽灵水手", 1),
        ("vent", "Vent Dweller", "热泉居民", 1), ("barnaclekraken", "Sleeping Kraken", "沉睡的海怪", 2),
        ("mermaid", "Deep Mermaid", "深海人鱼", 1), ("astronaut", "Lost Astronaut", "迷路宇航员", 1),
        ("leviathan", "Leviathan", "利维坦", 1), ("abysslord", "The Abyss Lord", "深渊之主", 1)],
}

# Character and boat skins. unlockType: 1 claim freely, 2 depth in an area, 3 advertisement, 4 activity.
# (id, English name, Chinese name, unlockType, condition, area, buff)
ROLES = [
    (0, "Deckhand", "甲板新手", 1, 0, 0, 0.0),
    (1, "Sunhat Angler", "草帽钓手", 2, 150, 0, 0.02),
    (2, "Diver Dana", "潜水员达娜", 3, 0, 0, 0.03),
    (3, "Bay Captain", "海湾船长", 2, 500, 0, 0.05),
    (4, "Jade Fisher", "翡翠渔夫", 2, 600, 1, 0.06),
    (5, "Festival Dancer", "端午舞者", 4, 0, 0, 0.05),
    (6, "Storm Chaser", "追风者", 2, 900, 2, 0.08),
    (7, "Abyss Explorer", "深渊探险家", 2, 1500, 3, 0.10),
    (8, "Dragon Rider", "驭龙者", 4, 0, 1, 0.10),
    (9, "Code Breaker", "密码船员", 4, 0, 0, 0.05),
]
SHIPS = [
    (0, "Rowing Boat", "小舢板", 1, 0, 0, 0.0),
    (1, "Bay Skiff", "海湾小艇", 2, 250, 0, 0.02),
    (2, "Red Trawler", "红色拖网船", 3, 0, 0, 0.03),
    (3, "Dragon Boat", "龙舟", 4, 0, 0, 0.06),
    (4, "Jade Junk", "翡翠帆船", 2, 800, 1, 0.06),
    (5, "Storm Cutter", "破风快艇", 2, 1200, 2, 0.08),
    (6, "Deep Sub", "深海潜艇", 2, 1800, 3, 0.10),
    (7, "Golden Galleon", "黄金大帆船", 4, 0, 1, 0.10),
]

# Codes of the reward exchange, matched exactly (case kept, no spaces). rewardType: 0 coins into the current sea
# (amount, once per sea), 1 character skin, 2 boat skin (rewardId).
# (code, rewardType, rewardId, amount, label)
EXCHANGE_CODES = [
    ("KelpFriend", 1, 9, 0, "Code Breaker"),
    ("RedTrawler", 2, 2, 0, "Red Trawler"),
    ("CoinChest", 0, 0, 5000, "5000 coins"),
]

# Aquarium species per egg kind (the egg kind is the sea area it was found in).
# (key, English, Chinese, rarity, hatch seconds, minGen, maxGen, sale price, weightNormal, weightHigher, size)
AQUARIUM = {
    0: [("clown", "Pet Clownfish", "宠物小丑鱼", 0, 60, 3, 6, 300, 40, 20, 0.8),
        ("tang", "Blue Tang", "蓝倒吊", 0, 120, 4, 8, 450, 30, 22, 0.9),
        ("puffer", "Bubble Puffer", "泡泡河豚", 1, 300, 6, 12, 900, 16, 24, 0.9),
        ("seahorse", "Dancing Seahorse", "舞蹈海马", 2, 600, 10, 18, 1600, 9, 18, 0.8),
        ("turtle", "Baby Turtle", "小海龟", 3, 1200, 16, 28, 3000, 4, 12, 1.0),
        ("goldfish", "Sun Goldfish", "太阳金鱼", 4, 2400, 26, 40, 6000, 1, 4, 1.0)],
    1: [("koi", "Lucky Koi", "幸运锦鲤", 0, 180, 8, 14, 900, 40, 20, 0.9),
        ("lantern", "Lantern Guppy", "灯笼孔雀鱼", 0, 300, 10, 18, 1200, 30, 22, 0.8),
        ("cloud", "Cloud Betta", "祥云斗鱼", 1, 600, 14, 24, 2000, 16, 24, 0.9),
        ("jade", "Jade Arowana", "翡翠龙鱼", 2, 1200, 22, 36, 3600, 9, 18, 1.1),
        ("phoenix", "Phoenix Fantail", "凤凰金鱼", 3, 2400, 34, 52, 6500, 4, 12, 1.0),
        ("dragonling", "Dragonling", "小小龙", 4, 3600, 50, 76, 12000, 1, 4, 1.1)],
    2: [("rain", "Rain Tetra", "雨滴灯鱼", 0, 300, 14, 24, 1600, 40, 20, 0.7),
        ("flyer", "Flying Fish", "飞鱼", 0, 480, 18, 30, 2200, 30, 22, 0.9),
        ("spark", "Spark Angel", "电光神仙鱼", 1, 900, 26, 40, 3600, 16, 24, 0.9),
        ("nimbus", "Nimbus Ray", "雨云鳐", 2, 1800, 38, 58, 6400, 9, 18, 1.1),
        ("tempest", "Tempest Marlin", "风暴旗鱼", 3, 3600, 56, 84, 11000, 4, 12, 1.2),
        ("stormking", "Storm Sprite", "风暴精灵", 4, 5400, 80, 120, 20000, 1, 4, 1.1)],
    3: [("glow", "Glow Tetra", "荧光灯鱼", 0, 480, 24, 38, 2800, 40, 20, 0.7),
        ("hatchet", "Silver Hatchet", "银斧鱼", 0, 720, 30, 48, 3800, 30, 22, 0.8),
        ("jelly", "Moon Jelly", "月光水母", 1, 1500, 42, 64, 6400, 16, 24, 0.9),
        ("angler", "Tiny Angler", "迷你鮟鱇", 2, 2700, 60, 90, 11000, 9, 18, 1.0),
        ("nebula", "Nebula Eel", "星云鳗", 3, 5400, 88, 130, 19000, 4, 12, 1.2),
        ("lumen", "Lumen Sprite", "光之精灵", 4, 7200, 120, 180, 32000, 1, 4, 1.1)],
}

EGGS = {0: ("Bay Egg", "海湾之蛋"), 1: ("Dragon Egg", "龙之蛋"), 2: ("Storm Egg", "风暴之蛋"), 3: ("Abyss Egg", "深渊之蛋")}

# Gear tier names, shared by every sea area (the tier id is ceil(level / 5)).
KNIFE_TIERS = [("Shell Scraper", "贝壳刮刀"), ("Iron Scraper", "铁刮刀"), ("Steel Scraper", "钢刮刀"),
               ("Coral Blade", "珊瑚刃"), ("Silver Blade", "白银刃"), ("Jade Blade", "翡翠刃"),
               ("Storm Blade", "风暴刃"), ("Obsidian Blade", "黑曜石刃"), ("Dragon Blade", "龙鳞刃"),
               ("Abyss Blade", "深渊刃")]
ROD_TIERS = [("Bamboo Rod", "竹竿"), ("Willow Rod", "柳木竿"), ("Fibreglass Rod", "玻璃纤维竿"),
             ("Carbon Rod", "碳素竿"), ("Titanium Rod", "钛合金竿"), ("Jade Rod", "翡翠竿"),
             ("Thunder Rod", "雷霆竿"), ("Deep Sea Rod", "深海竿"), ("Dragon Rod", "神龙竿"),
             ("Abyss Rod", "深渊竿")]
HOOK_TIERS = [("Bent Pin", "弯针钩"), ("Iron Hook", "铁钩"), ("Barbed Hook", "倒刺钩"), ("Steel Hook", "钢钩"),
              ("Twin Hook", "双头钩"), ("Jade Hook", "翡翠钩"), ("Storm Hook", "风暴钩"), ("Trident Hook", "三叉钩"),
              ("Dragon Claw", "龙爪钩"), ("Abyss Fang", "深渊獠牙钩")]
HOOKMAT_TIERS = [("Cotton Line", "棉线"), ("Hemp Line", "麻线"), ("Nylon Line", "尼龙线"), ("Braided Line", "编织线"),
                 ("Steel Wire", "钢丝线"), ("Silk Line", "蚕丝线"), ("Storm Cord", "风暴绳"), ("Dragon Sinew", "龙筋线")]

FESTIVAL_CARDS = [("Dragon", "端"), ("Boat", "午"), ("Peace", "安"), ("Health", "康")]
RARITIES = [("Common", "普通"), ("Rare", "稀有"), ("Epic", "史诗"), ("Legendary", "传说"), ("Mythic", "神话")]
