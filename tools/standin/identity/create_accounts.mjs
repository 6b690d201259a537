// Waits until the identity emulator answers, then signs up every seeded
// account; an account that already exists is left as it is.
//
//   node create_accounts.mjs <identity base URL> <accounts.json> <seconds to wait> <emulator pid>
import { readFile } from "node:fs/promises";

const [base, accountsFile, waitSeconds, emulatorPid] = process.argv.slice(2);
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
  for (const account of accounts) await signUp(account);
} catch (error) {
  console.error(`create_accounts: ${error.message}`);
  process.exit(1);
}
