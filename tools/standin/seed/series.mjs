// Writes series.json: the demo family's long series of readings, around the
// anchor day of anchor.json, the same on every run (a fixed pseudo-random
// sequence per series).
//
//   node tools/standin/seed/series.mjs
//
// Times are the server's: UTC without a zone designator. The family lives in
// Bucharest, two hours ahead in winter (three in summer); morning readings
// around 07:00 local are written around 05:00.
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const anchor = new Date(JSON.parse(readFileSync(join(here, "anchor.json"), "utf8")).anchor_day + "T00:00:00Z");
const DAY = 86400000;

// mulberry32: small, fixed across runs and machines.
function sequence(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const round = (value, decimals = 0) => Number(value.toFixed(decimals));
const day = (offset) => new Date(anchor.getTime() + offset * DAY);
const date = (offset) => day(offset).toISOString().slice(0, 10);
// The server's form of the time minutes after midnight UTC of the day.
const time = (offset, minutes) =>
  new Date(day(offset).getTime() + minutes * 60000).toISOString().slice(0, 19);
// A value moving from `from` to `to` over the days, with noise of `spread`.
const drift = (random, offset, span, from, to, spread) =>
  from + ((to - from) * (offset + span)) / span + (random() * 2 - 1) * spread;

let nextId = 10000;
const id = () => nextId++;

// Readings newest first, as the app server lists them.
function daily(first, last, make) {
  const entries = [];
  for (let offset = last; offset >= first; offset--) {
    const entry = make(offset);
    if (entry) entries.push(...(Array.isArray(entry) ? entry : [entry]));
  }
  return entries;
}

function vitalsOfAna() {
  const random = sequence(101);
  return daily(-730, 0, (offset) => {
    if (random() < 0.12) return null;
    const at = time(offset, 5 * 60 + Math.floor(random() * 50));
    return {
      id: id(),
      bp_sys: round(drift(random, offset, 730, 121, 116, 6)),
      bp_dia: round(drift(random, offset, 730, 78, 75, 4)),
      pulse: round(drift(random, offset, 730, 71, 66, 5)),
      spo2: random() < 0.5 ? round(97 + random() * 2) : null,
      temperature: null,
      glucose: null,
      measured_at: at,
      source: random() < 0.8 ? "healthconnect" : "manual",
      created_at: at,
    };
  });
}

function vitalsOfElena() {
  const random = sequence(103);
  return daily(-730, 0, (offset) => {
    const readings = [];
    // An evening glucose after dinner, some days.
    if (offset < 0 && random() < 0.35) {
      const at = time(offset, 18 * 60 + 15 + Math.floor(random() * 40));
      readings.push({
        id: id(), bp_sys: null, bp_dia: null, pulse: null, spo2: null, temperature: null,
        glucose: round(drift(random, offset, 730, 182, 158, 18)),
        measured_at: at, source: "manual", created_at: at,
      });
    }
    if (random() < 0.1) return readings;
    const at = time(offset, 5 * 60 + 20 + Math.floor(random() * 40));
    readings.push({
      id: id(),
      bp_sys: round(drift(random, offset, 730, 148, 134, 7)),
      bp_dia: round(drift(random, offset, 730, 91, 83, 5)),
      pulse: round(drift(random, offset, 730, 76, 72, 5)),
      spo2: random() < 0.3 ? round(95 + random() * 3) : null,
      temperature: null,
      glucose: round(drift(random, offset, 730, 142, 121, 10)),
      measured_at: at,
      source: "manual",
      created_at: at,
    });
    return readings;
  });
}

// The child's readings when she was ill: a cold in the spring, the asthma
// episode of this week.
function vitalsOfIoana() {
  const random = sequence(102);
  const ill = new Set([-240, -239, -238, -120, -119, -2, -1, 0]);
  return daily(-365, 0, (offset) => {
    if (!ill.has(offset) && (offset % 14 !== 0)) return null;
    const at = time(offset, 17 * 60 + Math.floor(random() * 60));
    const fever = ill.has(offset) && offset < -100;
    return {
      id: id(), bp_sys: null, bp_dia: null,
      pulse: round((fever ? 108 : 88) + random() * 8),
      spo2: round(ill.has(offset) && offset > -100 ? 94 + random() * 2 : 97 + random() * 2),
      temperature: round(fever ? 38.2 + random() * 0.6 : 36.5 + random() * 0.4, 1),
      glucose: null, measured_at: at, source: "manual", created_at: at,
    };
  });
}

function vitalsOfMihai() {
  const random = sequence(201);
  return daily(-60, 0, (offset) => {
    if (offset % 7 !== 0) return null;
    const at = time(offset, 6 * 60 + Math.floor(random() * 30));
    return {
      id: id(), bp_sys: round(126 + random() * 8), bp_dia: round(80 + random() * 6),
      pulse: round(64 + random() * 8), spo2: null, temperature: null, glucose: null,
      measured_at: at, source: "manual", created_at: at,
    };
  });
}

// The watch's stages of a night of `minutes`, in the spellings the phones
// use: Apple's, Health Connect's and plain names, one with its time in bed.
function stagesOf(offset, minutes) {
  const deep = round(minutes * 0.17, 1);
  const rem = round(minutes * 0.22);
  const awake = round(minutes * 0.05);
  const light = minutes - Math.floor(deep) - rem - awake;
  const spellings = [
    { Core: light, DEEP: deep, REM: rem, Awake: awake },
    { sleep_light: light, sleep_deep: deep, sleep_rem: rem, sleep_awake: awake },
    { light, deep, rem, inBed: minutes + awake },
    { asleep: light, Deep: deep, rem },
  ];
  return JSON.stringify(spellings[-offset % spellings.length]);
}

function sleepOfAna() {
  const random = sequence(1101);
  return daily(-365, 0, (offset) => {
    if (random() < 0.08) return null;
    const weekend = [5, 6].includes(day(offset - 1).getUTCDay());
    const start = time(offset - 1, 20 * 60 + 30 + Math.floor(random() * 70) + (weekend ? 50 : 0));
    // Two short nights in the last week, under six hours.
    const short = { [-2]: 335, [-5]: 290 }[offset];
    const minutes = short ?? round(400 + random() * 80 + (weekend ? 40 : 0));
    if (short) random();
    const end = new Date(Date.parse(start + "Z") + minutes * 60000).toISOString().slice(0, 19);
    // The last month with stages; one night's upload broke off mid-way.
    const stages = offset === -3 ? '{"deep": 62, "rem": ' : offset >= -30 ? stagesOf(offset, minutes) : null;
    return {
      id: id(), start_at: start, end_at: end, duration_min: minutes,
      quality_score: round(55 + random() * 40), stages_json: stages,
      source: "watch", device_id: "ceas-1", created_at: end,
    };
  });
}

function activityOfAna() {
  const random = sequence(1201);
  // The days' second entries number apart, so that the other series keep their ids.
  let secondId = 19001;
  const second = () => secondId++;
  const device = (offset, steps, ownId = id()) => ({
    id: ownId, date: date(offset), steps, distance_m: round(steps * 0.71),
    calories: round(steps * 0.045), activity_score: Math.min(100, round(steps / 100)),
    source: "watch", device_id: "ceas-1", created_at: time(offset, 20 * 60),
  });
  const manual = (offset, fields, ownId = id()) => ({
    id: ownId, date: date(offset), ...fields, source: "manual", created_at: time(offset, 21 * 60),
  });
  return daily(-365, -1, (offset) => {
    const weekend = [0, 6].includes(day(offset).getUTCDay());
    const steps = round((weekend ? 9500 : 6500) + (random() * 2 - 1) * 3000);
    // A short walk the watch half saw, typed in as well: the watch's count stands.
    if (offset === -2) return [manual(offset, { steps: 3000 }, second()), device(offset, 2500)];
    // The watch and the phone both counted; the larger count stands.
    if (offset === -3) return [device(offset, 4000, second()), device(offset, steps)];
    // Only a distance typed in for a day without the watch.
    if (offset === -5) return manual(offset, { distance_m: 4200 });
    return device(offset, steps);
  });
}

// A weigh-in every `every` days at the time, the weight drifting.
function weighIns(seed, days, every, from, to, heightCm, minutes) {
  const random = sequence(seed);
  return daily(-days, 0, (offset) => {
    if ((offset + days) % every !== 0) return null;
    const weight = round(drift(random, offset, days, from, to, 0.5), 1);
    return {
      id: id(), weight_kg: weight, height_cm: heightCm,
      bmi: round(weight / (heightCm / 100) ** 2, 1), created_at: time(offset, minutes),
    };
  });
}

// The child's growth since birth, a little above the WHO median: months,
// weight, height, head circumference (measured until three).
const growth = [
  [0, 3.4, 50.1, 34.2], [1, 4.4, 54.6, 36.9], [2, 5.4, 58.2, 38.7], [4, 6.7, 63.3, 40.9],
  [6, 7.6, 66.8, 42.3], [9, 8.5, 71.3, 43.8], [12, 9.3, 75.2, 44.9], [15, 10.0, 78.8, 45.7],
  [18, 10.6, 82.1, 46.3], [24, 11.9, 87.9, 47.4], [30, 13.0, 92.6, 48.0], [36, 14.2, 96.6, 48.5],
  [48, 16.4, 104.3], [60, 18.6, 111.2], [72, 20.9, 117.4], [84, 23.2, 123.4], [96, 25.9, 129.3],
  [104, 27.4, 133.0],
];

function growthOfIoana() {
  const birth = JSON.parse(readFileSync(join(here, "people.json"), "utf8")).persons["102"].birth_date;
  return growth
    .map(([months, weight, height, head]) => {
      const at = new Date(birth + "T07:30:00Z");
      at.setUTCMonth(at.getUTCMonth() + months);
      const entry = {
        id: id(), weight_kg: weight, height_cm: height,
        bmi: round(weight / (height / 100) ** 2, 1), created_at: at.toISOString().slice(0, 19),
      };
      if (head !== undefined) entry.head_circumference_cm = head;
      return entry;
    })
    .reverse();
}

// Doses of the last weeks: the days before today, a missed one now and then.
function intakes(seed, days, doses) {
  const random = sequence(seed);
  return daily(-days, -1, (offset) =>
    doses
      .filter(() => random() > 0.05)
      .map(([medication, dose, minutes]) => ({
        id: id(), medication_id: medication,
        taken_at: time(offset, minutes + Math.floor(random() * 25)) + ".000000",
        dose_number: dose, entered_by_user_id: 1001,
      }))
      .reverse());
}

// A lab panel every `every` days, markers drifting across the two years.
function panels(seed, first, every, markers, documents = {}) {
  const random = sequence(seed);
  const labs = [];
  for (let offset = first; offset <= -10; offset += every) {
    const measured = date(offset);
    for (const [marker, code, unit, from, to, spread, decimals, low, high] of markers) {
      labs.push({
        id: id(), marker, code, unit,
        value: round(drift(random, offset, -first, from, to, spread), decimals),
        ref_low: low, ref_high: high, measured_at: measured,
        document_id: documents[offset] ?? null, note: null,
        created_at: time(offset, 12 * 60), external: false, source_ref: null,
      });
    }
  }
  return labs.reverse();
}

const thyroid = [
  ["TSH", "3016-3", "mUI/L", 5.6, 2.1, 0.3, 2, 0.4, 4.0],
  ["FT4", "3024-7", "ng/dL", 0.8, 1.2, 0.05, 2, 0.9, 1.7],
];
const lipids = [
  ["Colesterol total", "2093-3", "mg/dL", 212, 188, 8, 0, null, 200],
  ["LDL colesterol", "18262-6", "mg/dL", 138, 112, 7, 0, null, 130],
  ["HDL colesterol", "2085-9", "mg/dL", 54, 58, 3, 0, 50, null],
  ["Trigliceride", "2571-8", "mg/dL", 128, 104, 12, 0, null, 150],
];
const diabetes = [
  ["HbA1c", "4548-4", "%", 7.9, 6.8, 0.15, 1, 4.0, 5.7],
  ["Glicemie à jeun", "1558-6", "mg/dL", 148, 122, 8, 0, 70, 99],
];
const kidney = [["Creatinină", "2160-0", "mg/dL", 0.92, 0.98, 0.05, 2, 0.5, 1.1]];

// Ana's blood count of March, read from the lab's file (so linked by its
// reference, not by a document id), and a CRP typed in at the pneumonia,
// without a range.
// Ana's doses taken when needed, with ids of their own so that the drawn
// series keep theirs: sumatriptan on the headache evenings, algocalmin for
// the cold (twice on its worst day) and for her back, and the omeprazol she
// took for a week against heartburn and then stopped.
const handIntakesOfAna = [
  [1002, -3, 17 * 60 + 30], [1002, -1, 15 * 60 + 40],
  [1466, -34, 7 * 60], [1466, -11, 8 * 60 + 10], [1466, -10, 6 * 60 + 30],
  [1466, -10, 16 * 60 + 45], [1466, -9, 7 * 60 + 20],
  ...[-21, -20, -19, -18, -17, -16, -15, -14].map((offset) => [1467, offset, 5 * 60 + 45]),
].map(([medication, offset, minutes], index) => ({
  id: 1470 + index, medication_id: medication, taken_at: time(offset, minutes) + ".000000",
  dose_number: 1, entered_by_user_id: 1001,
}));

// Elena's morning amlodipine of today, given by Mihai, who looks after her
// too: the dose a carer sees marked with the other carer's name.
const morningDoseByMihai = {
  id: 1490, medication_id: 1202, taken_at: time(0, 4 * 60 + 10) + ".000000",
  dose_number: 1, entered_by_user_id: 1002,
};

const handLabsOfAna = [
  ["Hemoglobină", "hemoglobina", "g/dL", 13.4, 12, 15.5, 1080],
  ["Leucocite", "leucocite", "mii/µL", 6.8, 4, 10, 1081],
  ["Trombocite", "trombocite", "mii/µL", 262, 150, 400, 1082],
  ["Hematocrit", "hematocrit", "%", 39.5, 36, 46, 1083],
].map(([marker, code, unit, value, low, high, labId]) => ({
  id: labId, marker, code, unit, value, ref_low: low, ref_high: high,
  measured_at: "2026-03-12", document_id: null, note: null,
  created_at: "2026-03-12T16:00:00", external: true,
  source_ref: "ana-hemoleucograma-2026-03",
})).concat([{
  id: 1084, marker: "Proteina C reactivă", code: "crp", unit: "mg/L", value: 48.5,
  ref_low: null, ref_high: null, measured_at: "2025-11-04", document_id: null,
  note: "la internare", created_at: "2025-11-05T09:00:00", external: false, source_ref: null,
}]);

const series = {
  vitals: {
    101: vitalsOfAna(),
    102: vitalsOfIoana(),
    103: vitalsOfElena(),
    201: vitalsOfMihai(),
  },
  sleep: { 101: sleepOfAna() },
  activity: { 101: activityOfAna() },
  bmi: {
    101: weighIns(1301, 728, 7, 66.8, 63.4, 168, 4 * 60 + 45),
    102: growthOfIoana(),
    103: weighIns(1303, 720, 30, 79.5, 76.2, 161, 5 * 60),
  },
  record: {
    101: {
      // Levothyroxine at 06:30 local, before breakfast.
      intakes: [...intakes(2101, 60, [[1001, 1, 4 * 60 + 30]]), ...handIntakesOfAna],
      // Every three months the thyroid, every six the lipids too; the two
      // newest panels came with the lab's PDF reports.
      labs: [
        ...panels(3101, -724, 91, thyroid, { [-724 + 7 * 91]: 1011, [-724 + 6 * 91]: 1010 }),
        ...panels(3102, -724, 182, lipids, { [-724 + 3 * 182]: 1010 }),
        ...handLabsOfAna,
      ].sort((a, b) => (a.measured_at < b.measured_at ? 1 : -1)),
    },
    102: {
      // The inhaled corticosteroid morning and evening.
      intakes: intakes(2102, 30, [[1101, 1, 5 * 60 + 15], [1101, 2, 17 * 60 + 30]]),
    },
    103: {
      // Metformin twice daily, amlodipine in the morning, atorvastatin at night.
      intakes: [
        morningDoseByMihai,
        ...intakes(2103, 60, [
          [1201, 1, 6 * 60], [1202, 1, 6 * 60], [1201, 2, 16 * 60 + 30], [1203, 1, 19 * 60],
        ]),
      ],
      labs: [
        ...panels(3103, -728, 91, diabetes, { [-728 + 7 * 91]: 1210 }),
        ...panels(3104, -728, 182, [...lipids, ...kidney]),
      ].sort((a, b) => (a.measured_at < b.measured_at ? 1 : -1)),
    },
  },
};

if (nextId >= 50000) throw new Error("the series reach the ids of what clients write");
writeFileSync(join(here, "series.json"), JSON.stringify(series, null, 0).replace(/},{/g, "},\n{") + "\n");
