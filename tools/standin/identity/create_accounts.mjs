// Waits until the identity emulator answers, then signs up every seeded
// account that does not exist yet and marks each one's e-mail verified, so
// that a Google sign-in with that address links to the account instead of
// replacing its password (as the real provider does for unverified ones).
// With the folder of kept accounts, it first waits until the emulator holds
// every account imported from there.
//
//   node create_accounts.mjs <identity base URL> <accounts.json> <seconds to wait> <emulator pid> <project> [<kept folder>]
import { readFile } from "node:fs/promises";

const [base, accountsFile, waitSeconds, emulatorPid, project, keptFolder] = process.argv.slice(2);
const deadline = Date.now() + Number(waitSeconds) * 1000;

async function waitUntilReady() {
  for (;;) {
    try {
      const answer = await fetch(`${base}/`);
      if (answer.ok) return;
    } catch {
      // not listening yet
    }
    try {
      process.kill(Number(emulatorPid), 0);
    } catch {
      throw new Error("the identity emulator stopped");
    }
    if (Date.now() > deadline) throw new Error(`the identity emulator at ${base} did not answer`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// The emulator takes "owner" as the bearer of administrative calls.
async function asAdmin(method, body) {
  const answer = await fetch(
    `${base}/identitytoolkit.googleapis.com/v1/projects/${project}/accounts:${method}`, {
      method: "POST",
      headers: { "Content-Type": "application/json", Authorization: "Bearer owner" },
      body: JSON.stringify(body),
    });
  const reply = await answer.json().catch(() => ({}));
  if (!answer.ok) throw new Error(`accounts:${method} failed with status ${answer.status}`);
  return reply;
}

// The emulator answers before it has imported the kept accounts. A seeded
// account signed up meanwhile would be made anew, under a new id, and the
// session kept for the old one would be refused.
async function waitForImport() {
  if (!keptFolder) return;
  let kept;
  try {
    kept = JSON.parse(await readFile(`${keptFolder}/auth_export/accounts.json`, "utf8")).users ?? [];
  } catch {
    return;
  }
  const ids = kept.map((user) => user.localId).filter(Boolean);
  const importDeadline = Date.now() + Number(waitSeconds) * 1000;
  while (ids.length > 0) {
    const { users = [] } = await asAdmin("lookup", { localId: ids });
    if (users.length === ids.length) return;
    if (Date.now() > importDeadline) throw new Error(`the kept accounts of ${keptFolder} were not imported`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

async function markVerified(account) {
  const { users = [] } = await asAdmin("lookup", { email: [account.email] });
  if (users.length !== 1) throw new Error(`${account.email} is not in the emulator`);
  if (!users[0].emailVerified) await asAdmin("update", { localId: users[0].localId, emailVerified: true });
}

async function signUp(account) {
  const answer = await fetch(`${base}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=standin`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({
      email: account.email,
      password: account.password,
      displayName: account.display_name,
      returnSecureToken: false,
    }),
  });
  if (answer.ok) return;
  const reply = await answer.json().catch(() => ({}));
  if (reply?.error?.message === "EMAIL_EXISTS") return;
  throw new Error(`sign-up of ${account.email} failed with status ${answer.status}`);
}

try {
  const { accounts } = JSON.parse(await readFile(accountsFile, "utf8"));
  await waitUntilReady();
  await waitForImport();
  for (const account of accounts) {
    await signUp(account);
    await markVerified(account);
  }
} catch (error) {
  console.error(`create_accounts: ${error.message}`);
  process.exit(1);
}
