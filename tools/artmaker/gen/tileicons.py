"""Editor icons and item pieces shared by every classic tile sheet (14 x 14 art pixels).

Drawn with palette characters directly: these look the same in every theme. The game never
draws the icons; they show a level designer in the map editor what a code places.
"""

COIN = [
    "..............",
    ".....KKKK.....",
    "....KYYYyK....",
    "...KYYyyyoK...",
    "...KYyYyyoK...",
    "...KYyYoyoK...",
    "...KYyYoyoK...",
    "...KYyYoyoK...",
    "...KYyYoyoK...",
    "...KyyyyooK...",
    "...KyyooooK...",
    "....KoooNK....",
    ".....KKKK.....",
    "..............",
]

SPRING = [
    "..............",
    "..KKKKKKKKKK..",
    "..KRRRRRRRRK..",
    "..KrrrrrrrrK..",
    "..KKKKKKKKKK..",
    "....KGGGgK....",
    "...KgkkkkGK...",
    "....KGGGgK....",
    "...KgkkkkGK...",
    "....KGGGgK....",
    "..KKKKKKKKKK..",
    "..KRRRRRRRRK..",
    "..KrrrrrrrrK..",
    "..KKKKKKKKKK..",
]

# A little figure in the hero's red pepper-stem cap: where the level starts.
HERO_START = [
    "......E.......",
    ".....KEK......",
    "....KRRRK.....",
    "...KRRWRRK....",
    "...KRRRRRRK...",
    "...KKsssKK....",
    "...KsKsKsK....",
    "...KssssSK....",
    "....KSSSK.....",
    "...KBBBBBK....",
    "..KsBBBBBsK...",
    "...KBBKBBK....",
    "...KnnKnnK....",
    "....KK.KK.....",
]

NOTHING = [
    "..............",
    ".KK........KK.",
    ".KRK......KRK.",
    "..KRK....KRK..",
    "...KRK..KRK...",
    "....KRKKRK....",
    ".....KRRK.....",
    ".....KRRK.....",
    "....KRKKRK....",
    "...KRK..KRK...",
    "..KRK....KRK..",
    ".KRK......KRK.",
    ".KK........KK.",
    "..............",
]

FLAG = [
    ".KK...........",
    ".KyK..........",
    ".KKKKKKKK.....",
    ".KGKEEEEEKK...",
    ".KGKEWWEEEEK..",
    ".KGKEWEEEeeK..",
    ".KGKEEEeeeK...",
    ".KGKeeeeKK....",
    ".KGKKKKK......",
    ".KGK..........",
    ".KGK..........",
    ".KGK..........",
    "KKgKK.........",
    "KggggK........",
]

MOVING_BAR = [
    "......KK......",
    ".....KWWK.....",
    "....KWWWWK....",
    "......KK......",
    "KKKKKKKKKKKKKK",
    "KTTTTTTTTTTTTK",
    "KtTKtTKtTKtTtK",
    "KNNNNNNNNNNNNK",
    "KKKKKKKKKKKKKK",
    "......KK......",
    "....KWWWWK....",
    ".....KWWK.....",
    "......KK......",
    "..............",
]

GUN = [
    "..............",
    "...KKKKKKKKK..",
    "..KkgGGGGggkK.",
    ".KKkgGWGggkkK.",
    ".KkkgGGGgggkK.",
    ".KKkgggggggkK.",
    "..KKKKKKKKKKK.",
    "....KkggkK....",
    "...KkgGGgkK...",
    "..KkgGWGggkK..",
    "..KkggGggkkK..",
    "..KKKKKKKKKK..",
    "..KnNNNNNNnK..",
    "..KKKKKKKKKK..",
]

FIRE_JET = [
    "......K.......",
    ".....KRK......",
    ".....KRK...K..",
    "....KRoRK.KRK.",
    "..K.KRoRK.KRK.",
    ".KRKRoyoRKRoK.",
    ".KRKRoyyoRRoK.",
    ".KRoRyYYyoRoK.",
    "..KRoyYYYyoK..",
    "..KRoyYWYyoK..",
    "...KRoyYyoK...",
    "....KKRRKK....",
    "......KK......",
    "..............",
]

BULLET = [
    "..............",
    "..............",
    "....KKKKKKK.KK",
    "...KkkgggkKKgK",
    "..KkWWkggggKgK",
    ".KkWKWkgggkKgK",
    ".KkWWWkgggkKgK",
    ".KkkkkkggkkKgK",
    ".KRRRkkgkkkKgK",
    "..KkkkkkkkkKgK",
    "...KkkkkkkKKgK",
    "....KKKKKKK.KK",
    "..............",
    "..............",
]

FIRE_BAR = [
    "..........KK..",
    ".........KoyK.",
    ".........KyYK.",
    "........KKyK..",
    ".......KoyK...",
    ".......KyYK...",
    "......KKyK....",
    ".....KoyK.....",
    "..KKKKyYK.....",
    ".KGGGgKK......",
    ".KGkkkgK......",
    ".KGkWkgK......",
    ".KgggkkK......",
    "..KKKKK.......",
]

KEY = [
    "..............",
    "....KKKK......",
    "...KyYYyK.....",
    "..KyYKKoyK....",
    "..KyK..KoK....",
    "..KyoKKooK....",
    "...KyooyK.....",
    "....KyoK......",
    "....KyoK......",
    "....KyoKKK....",
    "....KyooyK....",
    "....KyoKK.....",
    "....KyooyK....",
    ".....KKKK.....",
]

FISH = [
    "..............",
    "......KKKK....",
    "....KKRRRRK...",
    "...KRRRRRWWK..",
    "K.KRRRRRRWKWK.",
    "KKRRRrRRRRWWK.",
    "KRKRRrRRRRRRK.",
    "KRRKrRRRRRRK..",
    ".KKRKrrrrrK...",
    "..KKKKKKKK....",
    "..............",
    "BB..BB..BB..BB",
    "cBBBccBBBccBBB",
    "cccccccccccccc",
]

# Monster obstacle markers: an invisible wall drawn as a hatched post with its letter.
OBSTACLE_A = [
    "..KKKKKKKKKK..",
    "..KRWRWRWRWK..",
    "..KWRKKKKRRK..",
    "..KRKWWWWKWK..",
    "..KWKWKKWKRK..",
    "..KRKWWWWKWK..",
    "..KWKWKKWKRK..",
    "..KRKWKKWKWK..",
    "..KWRKKKKRRK..",
    "..KRWRWRWRWK..",
    "..KWRWRWRWRK..",
    "..KRWRWRWRWK..",
    "..KWRWRWRWRK..",
    "..KKKKKKKKKK..",
]

OBSTACLE_B = [
    "..KKKKKKKKKK..",
    "..KBWBWBWBWK..",
    "..KWKKKKKBBK..",
    "..KBKWWWWKWK..",
    "..KWKWKKWKBK..",
    "..KBKWWWKKWK..",
    "..KWKWKKWKBK..",
    "..KBKWWWWKWK..",
    "..KWKKKKKBBK..",
    "..KBWBWBWBWK..",
    "..KWBWBWBWBK..",
    "..KBWBWBWBWK..",
    "..KWBWBWBWBK..",
    "..KKKKKKKKKK..",
]

# The trap marker: a warning triangle over a row of spikes.
TRAP = [
    "......KK......",
    ".....KyyK.....",
    ".....KyyK.....",
    "....KyKKyK....",
    "....KyKKyK....",
    "...KyyKKyyK...",
    "...KyyyyyyK...",
    "..KyyyKKyyyK..",
    "..KKKKKKKKKK..",
    "..............",
    "..K...K...K...",
    ".KGK.KGK.KGK..",
    "KGgkKGgkKGgkK.",
    "KKKKKKKKKKKKK.",
]

# Monster kind 1: a grumpy walker under a spotted purple cap.
WALKER = [
    "..............",
    "....KKKKKK....",
    "..KKVpVVVVKK..",
    ".KVpppVVVVvvK.",
    ".KVVpVVVpVVvK.",
    "KVVVVVVpppVVvK",
    "KvVVVVVVpVVvvK",
    ".KKvvvvvvvvKK.",
    "..KTTTTTTTTK..",
    "..KTKWTTKWTK..",
    "..KTKKTTKKTK..",
    "..KTTTTTTTtK..",
    "..KnnKKKKnnK..",
    "..KKK....KKK..",
]

# Monster kind 2: a shell walker (snail) with a spiral shell.
SHELL_WALKER = [
    "..............",
    "......KKKK....",
    ".....KQQQQK...",
    "....KQCWQQqK..",
    "...KQCKKKQQqK.",
    "..KKQCKQKKQqK.",
    ".KTKQCKQQKQqK.",
    "KTTKQQCKKQQqK.",
    "KTWKKQQCCQqK..",
    "KTKTKKqqqqKK..",
    "KTTTTTTTTTTK..",
    ".KttttttttttK.",
    "..KKKKKKKKKKK.",
    "..............",
]

# Monster kind 3: a frog.
FROG = [
    "..............",
    "...KKK..KKK...",
    "..KWWWKKWWWK..",
    "..KWKWKKWKWK..",
    ".KlWWWllWWWlK.",
    ".KlllllllllEK.",
    "KlllKKKKKKllEK",
    "KllEllllllEEEK",
    ".KlEEEEEEEEEK.",
    ".KLLLLLLLLLEK.",
    "KlKLLLLLLLLKlK",
    "KllKKKKKKKKllK",
    "KEEK......KEEK",
    "KKKK......KKKK",
]

# Monster kind 4: a round-headed plant rising from a pipe.
CACTUS = [
    "......KK......",
    ".....KppK.....",
    "....KKWpKK....",
    "...KlLKKlEK...",
    "..KlLlllllEK..",
    "..KlKWlKWlEK..",
    "..KlKKlKKlEK..",
    "..KlllRRllEK..",
    "...KElllEEK...",
    ".KK.KKlEKK.KK.",
    "KKKKKKKKKKKKKK",
    "KLlllEEEEEEeeK",
    "KKKKKKKKKKKKKK",
    ".KlllEEEEEEeK.",
]

# Monster kind 6: a winged beetle that flies up and down.
FLYER = [
    "..............",
    ".KK.......KK..",
    "KWWK.....KWWK.",
    "KWCWK...KWCWK.",
    ".KCWWKKKWWCK..",
    "..KKBBBBBKK...",
    "..KBBcBBBbK...",
    ".KBBKBBKBBbK..",
    ".KBBWBBWBBbK..",
    ".KbBBBBBBbbK..",
    "..KbbbbbbbK...",
    "...KbKKKbK....",
    "...KK...KK....",
    "..............",
]

# Monster kind 7: a hopping walker on springy legs.
HOPPER = [
    "..............",
    "....KKKKKK....",
    "...KooooooK...",
    "..KoYoooooNK..",
    "..KoWWooWWNK..",
    "..KoWKooKWNK..",
    "..KoooooooNK..",
    "..KNoKKKKoNK..",
    "...KNNNNNNK...",
    "....KKKKKK....",
    "....KG..GK....",
    "...KgK..KgK...",
    "....KG..GK....",
    "..KKKK..KKKK..",
]

# The flying spawner: a hooded thrower riding a cloud.
CLOUD_RIDER = [
    "....KKKKK.....",
    "...KVVVVvK....",
    "..KVlllllvK...",
    "..KvlKlKlvK...",
    "..KvlllllvK...",
    "..KKKKKKKKKK..",
    ".KWWWWWWWWWWK.",
    "KWWWWWWWWWWCWK",
    "KWWWWWWWWWCCCK",
    "KCWWWWWWWWCCCK",
    ".KCCWWWWCCCCK.",
    "..KKCCKKCCKK..",
    "....KK..KK....",
    "..............",
]

# The boss: a big horned beast's head.
BOSS = [
    "K............K",
    "KWK........KWK",
    "KWWK.KKKK.KWWK",
    ".KWWKRRRRKWWK.",
    "..KKRRRRRRKK..",
    ".KRRYKRRKYRRK.",
    ".KRRKKRRKKRRK.",
    "KRRRRRRRRRRRrK",
    "KRKWKWKWKWKRrK",
    "KRKKKKKKKKKRrK",
    "KRKWKWKWKWKRrK",
    ".KrRRRRRRRRrK.",
    "..KKrrrrrrKK..",
    "....KKKKKK....",
]

# Badges for the special blocks, drawn over a block's lower-right corner.
BADGE_COIN = [
    ".KKKK.",
    "KYyyoK",
    "KYyyoK",
    "KYyyoK",
    "KyooNK",
    ".KKKK.",
]

BADGE_POWER = [
    ".KKKK.",
    "KoYooK",
    "KoooYK",
    "KKKKKK",
    ".KsKsK",
    ".KKKK.",
]

BADGE_LIFE = [
    ".KKKK.",
    "KEWEEK",
    "KEEEWK",
    "KKKKKK",
    ".KsKsK",
    ".KKKK.",
]

BADGE_STAR = [
    "..KK..",
    ".KyYK.",
    "KyyYyK",
    ".KyyK.",
    "KyKKyK",
    "KK..KK",
]
